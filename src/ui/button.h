#pragma once

#include <string>

#include "platform/display/group.h"
#include "ui/palette.h"

namespace brivo {

struct ButtonOptions {
    std::string label = "Button";
    /// An image shown left of the label.
    std::string icon;
    double fontSize = 42;
    bool bold = true;
    Color textColor = WHITE;

    /// Fixed when above 0; otherwise the button grows with its label.
    double width = 0;
    double minWidth = 300;
    double padding = 32;
    double height = 80;
    double radius = 25;

    bool hasBackground = true;
    Color fillColor = GREEN;
    double borderWidth = 0;
    Color borderColor = WHITE;
    Color shadowColor = grey(0, 0.2);
};

/// A rounded button with a label, centred on its origin. Its action is the onTap() of its user.
class Button : public Placeable<Button> {
public:
    Button() = default;
    Button(const Group& parent, const ButtonOptions& options);

    std::string label() const { return label_.text(); }
    void setLabel(const std::string& text) const;

private:
    ButtonOptions options_;
    Shape shadow_;
    Shape background_;
    Group content_;
    Text label_;
};

inline Button newButton(const Group& parent, const ButtonOptions& options) {
    return {parent, options};
}

/// A picture that darkens under the finger and calls `onRelease` when the finger that pressed it
/// lifts over it.
Image newImageButton(const Group& parent, std::string_view path, Size size, Callback onRelease);

}  // namespace brivo
