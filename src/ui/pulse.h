#pragma once

#include "platform/display/display_object.h"

namespace brivo {

/// Lets `object` swell and shrink between two scales until its tweens are cancelled. It rests while
/// a window hides it, since that would be painted again for each step.
inline void pulseScale(const DisplayObject& object, double smallest, double largest) {
    const double next = object.scale() > 1 ? smallest : largest;
    object.tween({.duration = 300ms,
                  .scale = object.isCovered() ? std::nullopt : std::optional(next),
                  .isHalfRate = true,
                  .onComplete = [=] { pulseScale(object, smallest, largest); }});
}

}  // namespace brivo
