#pragma once

#include <optional>
#include <string>

#include "platform/display/display_object.h"

namespace brivo {

enum class Align { Left, Centre, Right };

/// What a text does when it is longer than its width.
enum class Overflow { Wrap, Elide, Shrink };

/// Copies of the text just below and just above it, which make it look raised.
struct Emboss {
    Color highlight = grey(0.2);
    Color shadow = CLEAR;
};

struct Outline {
    double width = 1;
    Color color = BLACK;
};

struct TextStyle {
    /// A line is a quarter higher than this.
    double size = 36;
    bool bold = false;
    Color color = WHITE;
    /// The width of the text's box, or 0 for that of its longest line.
    double width = 0;
    Align align = Align::Centre;
    Overflow overflow = Overflow::Wrap;
    std::optional<Emboss> emboss;
    std::optional<Outline> outline;
};

/// Plain UTF-8 text; "\n" starts a new line.
class Text : public Placeable<Text> {
public:
    using Placeable::Placeable;

    std::string text() const;
    /// Repaints nothing when the text is the same.
    void setText(const std::string& text) const;
    void setColor(Color color) const;
    void setWidth(double width) const;
};

}  // namespace brivo
