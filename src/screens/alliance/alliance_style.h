#pragma once

#include "platform/display/text.h"
#include "ui/palette.h"

namespace brivo {

/// Every other player is shown with this one picture.
inline constexpr auto ALLY_AVATAR = "img/lobby/avatar.png";

/// A number, which shrinks rather than leave its well.
inline TextStyle wellStyle(double size, double width, Color color = YELLOW) {
    return {
        .size = size, .bold = true, .color = color, .width = width, .overflow = Overflow::Shrink};
}

/// A line that starts at the left and is cut short when it is too long.
inline TextStyle lineStyle(double size, double width, Color color = WHITE) {
    return {.size = size,
            .bold = true,
            .color = color,
            .width = width,
            .align = Align::Left,
            .overflow = Overflow::Elide};
}

}  // namespace brivo
