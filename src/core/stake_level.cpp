/*
 * Derives a stage's amounts and table colour from its number alone, so no stage is listed
 * anywhere. GameLevel looks a key up by way of stakeNumber() and stakeLevel(), while the default
 * key has an entry of its own, with bounds from zero to infinity.
 */
#include "core/stake_level.h"

#include <charconv>
#include <cmath>

namespace brivo {
namespace {

constexpr std::string_view KEY_PREFIX = "level_";

/// Within each sixth of the circle the hue runs backwards. The tables' colours depend on it.
Color hsvToRgb(double h, double s, double v) {
    const int sixth = static_cast<int>(6 * h);
    const double mirrored = 1 - (6 * h - sixth);
    const double p = v * (1 - s);
    const double q = v * (1 - s * mirrored);
    const double t = v * (1 - s * (1 - mirrored));
    switch (sixth) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

Color levelColor(int number) {
    constexpr double GOLDEN_ANGLE = 137.508;
    // Turning by the golden angle keeps neighbouring stages apart in hue: number 3 gives 412.524,
    // which wraps to 52.524 degrees.
    return hsvToRgb(std::fmod(number * GOLDEN_ANGLE, 360) / 360, 0.7, 0.8);
}

}  // namespace

StakeLevel stakeLevel(int number) {
    // Widened first, so that subtracting 1 cannot overflow at the lowest int.
    const std::int64_t exp = std::int64_t{number} - 1;
    return {.name = "第 " + std::to_string(number) + " 關",
            .beginPoint = {50000, exp},
            .baseScore = {600, exp},
            .scorePerPoint = {200, exp},
            .scoreBound = {.min = {5000, exp}, .max = {5000, exp + 2}},
            .baseColor = levelColor(number)};
}

std::string stakeKey(int number) {
    return std::string(KEY_PREFIX) + std::to_string(number);
}

std::optional<int> stakeNumber(std::string_view key) {
    // The prefix may stand anywhere and text after the number is ignored. A prefix without a
    // usable number moves the search on, so "level_x level_7b" gives 7.
    for (auto at = key.find(KEY_PREFIX); at != key.npos; at = key.find(KEY_PREFIX)) {
        key.remove_prefix(at + KEY_PREFIX.size());
        int number = 0;
        const auto error = std::from_chars(key.begin(), key.end(), number).ec;
        if (error == std::errc() && !key.starts_with('-')) return number;
    }
    return std::nullopt;
}

std::optional<StakeLevel> GameLevel::operator[](std::string_view key) const {
    if (key == DEFAULT) {
        return StakeLevel{.scoreBound = {.min = ExpValue::ZERO, .max = ExpValue::Inf},
                          .baseColor = {0.492, 0.5625, 0.2539}};
    }
    if (const auto number = stakeNumber(key)) return stakeLevel(*number);
    return std::nullopt;
}

}  // namespace brivo
