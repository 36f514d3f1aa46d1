#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/driver.h"

namespace brivo {

/// For a driver whose time is measured: the check of its painting would be measured with it.
inline const DriverOptions MEASURED{.checksPainting = false};

/// How long something took each time, by the clock and in processor time. On a busy machine only
/// the second means much.
class Timings {
public:
    void measure(const Callback& work);
    /// Times `input`, one frame's timers and the painting. A frame that paints nothing is left out.
    void measureFrame(
        Driver& driver, const Callback& input = [] {});

    std::size_t count() const { return elapsed_.size(); }
    void reportMedian(const std::string& name, std::optional<double> atMost = {}) const;
    void report95thPercentile(const std::string& name, double atMost) const;

private:
    void reportPercentile(std::size_t percent, const std::string& name,
                          std::optional<double> atMost) const;

    /// In milliseconds.
    std::vector<double> elapsed_;
    std::vector<double> processor_;
};

/// Needs at least one value.
double percentile(std::vector<double> values, std::size_t percent);

}  // namespace brivo
