/*
 * Drives a step function along an easing curve, by frames or at even intervals, while a second
 * timer brings the end. One shared registration holds both timers, so disposing of it early stops
 * the motion without a final step or done call.
 */
#include "platform/display/tween.h"

#include <QEasingCurve>
#include <utility>

namespace brivo {
namespace {

struct Animation : Registration {
    void onDispose() override {
        frames.dispose();
        end.dispose();
    }

    Disposable frames;
    Disposable end;
};

QEasingCurve curveOf(Easing easing) {
    switch (easing) {
        case Easing::OutCubic: return QEasingCurve::OutCubic;
        case Easing::InExpo: return QEasingCurve::InExpo;
        case Easing::InCirc: return QEasingCurve::InCirc;
        // This curve passes 1 before it settles, so a step function must accept progress above 1.
        case Easing::OutBack: return QEasingCurve::OutBack;
        case Easing::OutBounce: return QEasingCurve::OutBounce;
        default: return QEasingCurve::Linear;
    }
}

}  // namespace

Disposable animate(Scheduler& scheduler, Millis duration, Easing easing,
                   std::function<void(double)> step, Callback done, int steps) {
    auto animation = std::make_shared<Animation>();
    const QEasingCurve curve = curveOf(easing);
    const Millis start = scheduler.elapsed();
    // 1000 ms in 4 steps gives an interval of 250 ms. Where the interval comes out as 0, the
    // motion runs on frames instead.
    if (const Millis interval = steps > 0 ? duration / steps : 0ms; interval > 0ms) {
        animation->frames = scheduler.every(interval, [=, &scheduler] {
            // The last step is the end's.
            const auto taken = (scheduler.elapsed() - start) / interval;
            if (taken < steps) step(curve.valueForProgress(taken * 1.0 / steps));
        });
    } else if (duration > 0ms) {
        animation->frames = scheduler.eachFrame([=, &scheduler] {
            step(curve.valueForProgress((scheduler.elapsed() - start) * 1.0 / duration));
        });
    }
    // The end has a timer of its own, so that what follows it does not wait for a frame.
    animation->end = scheduler.after(duration, [=, &finished = *animation] {
        finished.disposed = true;
        finished.frames.dispose();
        step(1);
        if (done) done();
    });
    return Disposable(std::move(animation));
}

}  // namespace brivo
