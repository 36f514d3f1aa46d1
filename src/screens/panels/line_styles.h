#pragma once

#include <string>

#include "platform/display/group.h"

// Bold lines that keep to their plate, however long the server or the player's luck makes them.
namespace brivo {

/// Shrinks rather than leave its `width`.
constexpr TextStyle fittedLine(double size, double width, Color color = WHITE,
                               Align align = Align::Centre) {
    return {.size = size,
            .bold = true,
            .color = color,
            .width = width,
            .align = align,
            .overflow = Overflow::Shrink};
}

/// The same, raised from its plate.
constexpr TextStyle embossedLine(double size, double width, Color color = WHITE,
                                 Align align = Align::Centre) {
    TextStyle style = fittedLine(size, width, color, align);
    style.emboss = std::optional(Emboss{});
    return style;
}

/// For names, which are cut short instead.
constexpr TextStyle elidedLine(double size, double width, Color color = WHITE,
                               Align align = Align::Left) {
    TextStyle style = fittedLine(size, width, color, align);
    style.overflow = Overflow::Elide;
    return style;
}

/// `position` is the line's left end, its middle or its right end, as it is aligned.
inline Text addAlignedText(const Group& parent, const std::string& text, Point position,
                           const TextStyle& style) {
    const Anchor anchor = style.align == Align::Left    ? LEFT
                          : style.align == Align::Right ? RIGHT
                                                        : CENTRE;
    return parent.addText(text, style).anchored(anchor).at(position);
}

}  // namespace brivo
