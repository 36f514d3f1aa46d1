#pragma once

#include "platform/display/display_object.h"

namespace brivo {

/// A swell or a shrink of a pulse goes in this many steps, the same each time, so that the picture
/// of each step is made once and kept. At a step each 30 ms the eye still sees a smooth motion.
constexpr int PULSE_STEPS = 10;

/// Lets `object` swell and shrink between two scales until its tweens are cancelled. It rests while
/// a window hides it, since that would be painted again for each step.
inline void pulseScale(const DisplayObject& object, double smallest, double largest) {
    const double next = object.scale() > 1 ? smallest : largest;
    object.tween({.duration = 300ms,
                  .scale = object.isCovered() ? std::nullopt : std::optional(next),
                  .steps = PULSE_STEPS,
                  .onComplete = [=] { pulseScale(object, smallest, largest); }});
}

}  // namespace brivo
