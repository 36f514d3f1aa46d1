#pragma once

#include <functional>
#include <optional>

#include "core/scheduler.h"

namespace brivo {

enum class Easing { Linear, OutCubic, InExpo, InCirc, OutBack, OutBounce };

/// Moves the properties that are given from their values at the start to these.
struct Tween {
    Millis duration{};
    Millis delay{};
    Easing easing = Easing::Linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// Moves on every other frame only: for a slow motion without end, which then costs half and
    /// passes the same few values each time it is run again.
    bool isHalfRate = false;
    Callback onComplete;
};

/// Calls `step` with the eased progress on every frame and with 1 when the time is up, then `done`.
/// At half rate it steps on every other frame, with the progress of whole pairs of frames since the
/// start, whatever the moment of the start and however late the frame.
Disposable animate(Scheduler& scheduler, Millis duration, Easing easing,
                   std::function<void(double progress)> step, Callback done = {},
                   bool isHalfRate = false);

}  // namespace brivo
