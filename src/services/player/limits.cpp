#include "services/player/limits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brivo {
namespace {

/// A level costs the smaller of a geometric and a linear term. Above this one it is the linear.
constexpr int LAST_GEOMETRIC_LEVEL = 110;
constexpr std::int64_t LINEAR_STEP = 3000;

auto sumEarlyLevels() {
    std::array<std::int64_t, LAST_GEOMETRIC_LEVEL + 1> sums{};
    for (int level = 2; level <= LAST_GEOMETRIC_LEVEL; ++level) {
        const double cost =
            std::min<double>(10 * std::pow(1.1, level - 1), LINEAR_STEP * (level - 1));
        sums[level] = sums[level - 1] + static_cast<std::int64_t>(cost);
    }
    return sums;
}

std::int64_t linearSum(std::int64_t level) {
    return LINEAR_STEP * level * (level - 1) / 2;
}

}  // namespace

ExpValue getMaxScore() {
    return {9.99, 99999};
}

std::int64_t getMaxExp() {
    return getExpByLevel(getMaxLevel());
}

std::int64_t getExpByLevel(int level) {
    static const auto EARLY_SUMS = sumEarlyLevels();
    level = std::clamp(level, 1, getMaxLevel());
    const int early = std::min(level, LAST_GEOMETRIC_LEVEL);
    return EARLY_SUMS[early] + linearSum(level) - linearSum(early);
}

}  // namespace brivo
