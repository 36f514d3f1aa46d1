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
    /// Moves in this many even steps, rather than on every frame: for a slow motion without end,
    /// which then costs a fraction, and passes the same few values each time it runs again.
    int steps = 0;
    Callback onComplete;
};

/// Calls `step` with the eased progress on every frame and with 1 when the time is up, then `done`.
/// Given a number of `steps`, it calls `step` only at even times from its start instead, with the
/// progress of whole steps, however late the timer.
Disposable animate(Scheduler& scheduler, Millis duration, Easing easing,
                   std::function<void(double progress)> step, Callback done = {}, int steps = 0);

}  // namespace brivo
