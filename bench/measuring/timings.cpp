/*
 * Collects one wall-clock and one processor time for each piece of work, and reports a percentile
 * of them through report(). The two vectors grow and shrink together, so count() holds for both.
 * measureFrame() measures first and takes the sample back if nothing was painted.
 */
#include "measuring/timings.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "measuring/report.h"

namespace brivo {

void Timings::measure(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t ticks = std::clock();
    work();
    // std::clock() covers all threads of this process, so this can exceed the elapsed time.
    processor_.push_back(1000.0 * static_cast<double>(std::clock() - ticks) / CLOCKS_PER_SEC);
    elapsed_.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
}

void Timings::measureFrame(Driver& driver, const Callback& input) {
    const int painted = driver.probe.paintCount();
    measure([&] {
        input();
        driver.advance(Scheduler::FRAME);
        driver.probe.flush();
    });
    if (driver.probe.paintCount() != painted) return;
    elapsed_.pop_back();
    processor_.pop_back();
}

void Timings::reportMedian(const std::string& name, std::optional<double> atMost) const {
    reportPercentile(50, name, atMost);
}

void Timings::report95thPercentile(const std::string& name, double atMost) const {
    reportPercentile(95, name, atMost);
}

void Timings::reportPercentile(std::size_t percent, const std::string& name,
                               std::optional<double> atMost) const {
    report({name, percentile(elapsed_, percent), "ms", atMost,
            "processor " + rounded(percentile(processor_, percent)) + ", slowest of " +
                std::to_string(count()) + ": " + rounded(percentile(elapsed_, 100))});
}

double percentile(std::vector<double> values, std::size_t percent) {
    if (values.empty()) throw std::logic_error("nothing was measured");
    // Sorts its own copy, as measureFrame() relies on the newest sample being last.
    std::ranges::sort(values);
    // Of 200 values, 95 percent picks index 190. For 100 percent the index would be one past the
    // end, so it is held to the last, the slowest.
    return values[std::min(values.size() * percent / 100, values.size() - 1)];
}

}  // namespace brivo
