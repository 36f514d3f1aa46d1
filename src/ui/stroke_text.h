#pragma once

#include <string>

#include "platform/display/group.h"

namespace brivo {

/// A text over a black copy of itself, which keeps it readable on any background.
class StrokeText : public Placeable<StrokeText> {
public:
    StrokeText(const Group& parent, const std::string& text, TextStyle style);

    void setText(const std::string& text) const;
    void setFillColor(Color color) const { text_.setColor(color); }
    void setStrokeColor(Color color) const { stroke_.setColor(color); }

private:
    Text stroke_;
    Text text_;
};

inline StrokeText newStrokeText(const Group& parent, const std::string& text,
                                const TextStyle& style) {
    return {parent, text, style};
}

}  // namespace brivo
