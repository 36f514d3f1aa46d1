#pragma once

#include <functional>

#include "platform/display/geometry.h"

namespace brivo {

/// Every phase goes to what lies under the finger at that moment, top to bottom and children before
/// their group, until a handler takes it. An object that has had Began or Moved gets Cancelled when
/// the finger slides off it, something comes in between, or a list starts to scroll.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    Point position;

    bool isDown() const { return phase == Phase::Began || phase == Phase::Moved; }
};

/// Returns whether it takes the touch.
using TouchHandler = std::function<bool(const Touch&)>;

}  // namespace brivo
