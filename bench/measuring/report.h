#pragma once

#include <optional>
#include <string>

namespace brivo {

struct Figure {
    std::string name;
    double value;
    std::string unit;
    /// The target, for a figure that has one.
    std::optional<double> atMost;
    std::string remark;
    /// The target, for a figure that must reach it.
    std::optional<double> atLeast;
};

void printHeading(const std::string& heading);
/// One line: the figure, its target, and whether that is met.
void report(const Figure& figure);

/// To two decimals at most, and to none from a hundred on.
std::string rounded(double value);

}  // namespace brivo
