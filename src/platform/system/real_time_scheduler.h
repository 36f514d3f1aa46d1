#pragma once

#include <memory>

#include "core/scheduler.h"

class QTimer;

namespace brivo {

/// Fires timers from the Toolkit's event loop, and wakes it only when one is due.
class RealTimeScheduler : public Scheduler {
public:
    RealTimeScheduler();
    ~RealTimeScheduler() override;

    Millis elapsed() const override;
    EpochSeconds now() const override;

private:
    void onScheduled() override;
    void fireDue();

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::unique_ptr<QTimer> alarm_;
};

}  // namespace brivo
