#include "platform/system/real_time_scheduler.h"

#include <QTimer>

#include "platform/system/unhandled_error.h"

namespace brivo {

RealTimeScheduler::RealTimeScheduler() : alarm_(std::make_unique<QTimer>()) {
    alarm_->setSingleShot(true);
    alarm_->setTimerType(Qt::PreciseTimer);
    alarm_->callOnTimeout([this] { fireDue(); });
}

RealTimeScheduler::~RealTimeScheduler() = default;

Millis RealTimeScheduler::elapsed() const {
    return (std::chrono::steady_clock::now() - start_) / 1ms * 1ms;
}

EpochSeconds RealTimeScheduler::now() const {
    return std::chrono::system_clock::now().time_since_epoch() / 1s;
}

void RealTimeScheduler::onScheduled() {
    // Qt counts milliseconds in an int, so a far timer is approached in steps.
    if (const auto due = nextDue()) alarm_->start(std::clamp<Millis>(*due - elapsed(), 0ms, 1h));
}

/// Stops at the time at which it began, so that a chain of timers lets input and painting in.
void RealTimeScheduler::fireDue() {
    const Millis began = elapsed();
    for (auto due = nextDue(); due && *due <= began; due = nextDue()) {
        reportingErrors([this] { fireNext(); });
    }
    onScheduled();
}

}  // namespace brivo
