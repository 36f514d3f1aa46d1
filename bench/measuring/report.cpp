/*
 * Prints headings and figures as aligned text, with each number shortened by rounded(). Linking
 * this in also silences std::cout from static initialisation on, which is why the lines go out
 * through printf.
 */
#include "measuring/report.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "core/number_text.h"

namespace brivo {
namespace {

/// What the game prints as it runs would come between the figures.
[[maybe_unused]] const auto* const SILENCED_CONSOLE = std::cout.rdbuf(nullptr);

}  // namespace

void printHeading(const std::string& heading) {
    std::printf("\n%s\n", heading.c_str());
}

void report(const Figure& figure) {
    const auto& [name, value, unit, atMost, remark, atLeast] = figure;
    const std::string target = atMost    ? "at most " + rounded(*atMost)
                               : atLeast ? "at least " + rounded(*atLeast)
                                         : "";
    // The unrounded value is compared, so 16.72 against 16.7 prints as 16.7 and is still MISSED.
    const bool isMet = (!atMost || value <= *atMost) && (!atLeast || value >= *atLeast);
    const char* verdict = target.empty() ? "" : isMet ? "met" : "MISSED";
    std::printf("  %-44s %6s %-2s  %-12s  %-6s  %s\n", name.c_str(), rounded(value).c_str(),
                unit.c_str(), target.c_str(), verdict, remark.c_str());
    std::fflush(stdout);
}

std::string rounded(double value) {
    // Examples: 0.126 becomes 0.13, 16.72 becomes 16.7, and 250.4 becomes 250.
    const double steps = std::abs(value) < 1 ? 100 : std::abs(value) < 100 ? 10 : 1;
    return numberText(std::round(value * steps) / steps);
}

}  // namespace brivo
