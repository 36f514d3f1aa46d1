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
        case Easing::OutBack: return QEasingCurve::OutBack;
        case Easing::OutBounce: return QEasingCurve::OutBounce;
        default: return QEasingCurve::Linear;
    }
}

}  // namespace

Disposable animate(Scheduler& scheduler, Millis duration, Easing easing,
                   std::function<void(double)> step, Callback done, bool isHalfRate) {
    auto animation = std::make_shared<Animation>();
    if (duration > 0ms) {
        const Millis start = scheduler.elapsed();
        const Millis stride = isHalfRate ? 2 * Scheduler::FRAME : 1ms;
        animation->frames =
            scheduler.eachFrame([=, &scheduler, curve = curveOf(easing), reached = 0ms]() mutable {
                const Millis since = (scheduler.elapsed() - start) / stride * stride;
                if (isHalfRate && since == std::exchange(reached, since)) return;
                step(curve.valueForProgress(since * 1.0 / duration));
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
