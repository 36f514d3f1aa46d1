/*
 * Words the distance between two moments and the length of a countdown, using integer division of
 * seconds. Once the future and anything at least 90 days old are ruled out, format() tests its
 * limits in rising order, so each line relies on the ones before it.
 */
#include "core/time_format.h"

#include <algorithm>
#include <array>

namespace brivo::time_format {
namespace {

constexpr std::array WEEKDAYS{"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

// A unit that has begun counts in full: 8 days make 2 weeks.
std::string roundedUp(std::int64_t seconds, std::int64_t unit) {
    return std::to_string((seconds + unit - 1) / unit);
}

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

std::string format(EpochSeconds time, EpochSeconds now) {
    if (time > now) return "在未來";
    if (time <= now - 3 * MONTH) return "很久以前";

    const std::int64_t age = now - time;
    if (age < MINUTE) return "剛剛";
    if (age < HOUR) return std::to_string(age / MINUTE) + "分鐘前";
    if (age < DAY) return std::to_string(age / HOUR) + "小時前";
    if (age < 2 * DAY) return "昨日";
    if (age < 3 * DAY) return "前日";
    if (age < WEEK) {
        // Three to seven days back, the weekday can equal today's only near the end, as from
        // Wednesday 14:00 to the next Wednesday 10:00.
        const int weekday = localTime(time).tm_wday;
        return weekday == localTime(now).tm_wday ? "1星期前" : WEEKDAYS.at(weekday);
    }
    if (age < 4 * WEEK) return roundedUp(age, WEEK) + "星期前";
    return roundedUp(age, MONTH) + "個月前";
}

std::string timeLeft(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    std::string text;
    if (seconds >= DAY) text += std::to_string(seconds / DAY) + "天";
    // Tests the whole remaining time, so a zero hour after a day is kept: 86405 gives 1天0時0分5秒.
    if (seconds >= HOUR) text += std::to_string(seconds % DAY / HOUR) + "時";
    if (seconds >= MINUTE) text += std::to_string(seconds % HOUR / MINUTE) + "分";
    return text + std::to_string(seconds % MINUTE) + "秒";
}

std::string timeLeftNumber(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return twoDigits(seconds / HOUR) + ":" + twoDigits(seconds % HOUR / MINUTE) + ":" +
           twoDigits(seconds % MINUTE);
}

}  // namespace brivo::time_format
