/*
 * Draws the stroke copy before the fill copy, so that it lies beneath, shifted by 5; setText
 * writes to both, which keeps them alike.
 */
#include "ui/stroke_text.h"

#include <utility>

namespace brivo {

StrokeText::StrokeText(const Group& parent, const std::string& text, TextStyle style)
    : Placeable(parent.addGroup()) {
    const Group group(*this);
    const Color fill = std::exchange(style.color, BLACK);
    stroke_ = group.addText(text, style).at({0, 5});
    style.color = fill;
    text_ = group.addText(text, style);
}

void StrokeText::setText(const std::string& text) const {
    stroke_.setText(text);
    text_.setText(text);
}

}  // namespace brivo
