#pragma once

#include <string>

#include "platform/display/group.h"

namespace brivo {

struct TextFieldOptions {
    Size size;
    std::string text;
    std::string placeholder;
    double fontSize = 36;
    Color textColor = BLACK;
    bool hasBackground = true;
};

/// One centred line that the player types, with an input method if they have one. A press on it
/// gives it the keyboard; a press elsewhere takes the keyboard away.
class TextField : public Placeable<TextField> {
public:
    TextField() = default;
    TextField(const Group& parent, const TextFieldOptions& options);

    std::string text() const;
    void clear() const;
    void focus() const;

    /// The player pressed Enter.
    void onSubmitted(Callback handler) const;
};

}  // namespace brivo
