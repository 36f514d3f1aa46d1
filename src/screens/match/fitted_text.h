#pragma once

#include <string>

#include "platform/display/group.h"

namespace brivo {

struct TextSlot {
    double size = 0;
    double width = 0;
    Align align = Align::Centre;
    Color color = WHITE;
};

/// One bold line that shrinks to stay within its slot. `position` is its left end, its middle or
/// its right end, as it is aligned.
inline Text addFittedText(const Group& parent, const std::string& text, Point position,
                          const TextSlot& slot) {
    const Anchor anchor = slot.align == Align::Left    ? LEFT
                          : slot.align == Align::Right ? RIGHT
                                                       : CENTRE;
    const TextStyle style{.size = slot.size,
                          .bold = true,
                          .color = slot.color,
                          .width = slot.width,
                          .align = slot.align,
                          .overflow = Overflow::Shrink};
    return parent.addText(text, style).anchored(anchor).at(position);
}

}  // namespace brivo
