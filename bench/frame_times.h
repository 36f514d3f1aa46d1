#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "support/driver.h"

namespace brivo {

/// Times frames one by one, and reports their median and 95th percentile in milliseconds.
class FrameTimes {
public:
    FrameTimes(benchmark::State& state, Driver& driver) : state_(state), driver_(driver) {
        driver.probe.flush();
    }

    ~FrameTimes() {
        if (times_.empty()) return;
        std::ranges::sort(times_);
        state_.counters["median_ms"] = times_[times_.size() / 2];
        state_.counters["p95_ms"] = times_[times_.size() * 95 / 100];
    }

    /// Runs one frame's timers and paints. A frame that has nothing to paint does not count.
    void measure() {
        const int painted = driver_.probe.paintCount();
        const auto start = std::chrono::steady_clock::now();
        driver_.advance(Scheduler::FRAME);
        driver_.probe.flush();
        if (driver_.probe.paintCount() == painted) return;
        times_.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
    }

private:
    benchmark::State& state_;
    Driver& driver_;
    std::vector<double> times_;
};

}  // namespace brivo
