#pragma once

#include "platform/display/display_object.h"

namespace brivo {

/// Lets `object` swell and shrink between two scales until its tweens are cancelled.
inline void pulseScale(const DisplayObject& object, double smallest, double largest) {
    object.tween({.duration = 300ms,
                  .scale = object.scale() > 1 ? smallest : largest,
                  .isHalfRate = true,
                  .onComplete = [=] { pulseScale(object, smallest, largest); }});
}

}  // namespace brivo
