#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace brivo {

using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;

/// Seconds since 1970, as the player record and the server count them.
using EpochSeconds = std::int64_t;

inline constexpr std::int64_t MINUTE = 60;
inline constexpr std::int64_t HOUR = 60 * MINUTE;
inline constexpr std::int64_t DAY = 24 * HOUR;
inline constexpr std::int64_t WEEK = 7 * DAY;
inline constexpr std::int64_t MONTH = 30 * DAY;

/// The calendar date and time of day in the player's time zone.
inline std::tm localTime(EpochSeconds time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// When the clocks show `hour` sharp on the day of `time`, in the player's time zone.
inline EpochSeconds atLocalHour(EpochSeconds time, int hour) {
    std::tm local = localTime(time);
    local.tm_hour = hour;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace brivo
