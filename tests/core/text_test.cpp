/*
 * Checks the texts made from amounts, ages and remaining times, and the reading of numbers from
 * text.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/money_format.h"
#include "core/number_text.h"
#include "core/time_format.h"

namespace brivo {
namespace {

TEST(MoneyFormat, CutsAfterTwoDecimals) {
    // 1,999,999 reads 1.99M, not 2.00M. The double nearest to 1.15 lies just below it, yet the cut
    // must still give 1.15B, not 1.14B.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {1234.5, "1,234.5"},
                                                    {999999, "999,999"},
                                                    {1e6, "1.00M"},
                                                    {1999999, "1.99M"},
                                                    {-1234567, "-1.23M"},
                                                    {1.15e9, "1.15B"},
                                                    {999999999999999, "1000.00T"},
                                                    {1e15, "1.00ᴇ15"},
                                                    {2.567e16, "2.56ᴇ16"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(money_format::format(number), text);
}

TEST(NumberText, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(parseNumber(" -1.5e3\n"), -1500);
    for (const char* text : {"", " ", "12x", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
    }
}

TEST(TimeFormat, SaysHowLongAgo) {
    // Weekday names depend on the local time zone, so it is set to UTC, for the whole process.
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr EpochSeconds SUNDAY_NOON = 1'749'988'800;
    // Ages are in seconds, negative for the future. Weeks and months count up to the next whole
    // one: 8 days read as two weeks and 89 days as three months.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "在未來"},        {59, "剛剛"},         {60, "1分鐘前"},       {DAY - 1, "23小時前"},
        {DAY, "昨日"},         {2 * DAY, "前日"},    {3 * DAY, "星期四"},   {WEEK - 1, "1星期前"},
        {WEEK, "1星期前"},     {8 * DAY, "2星期前"}, {29 * DAY, "1個月前"}, {89 * DAY, "3個月前"},
        {90 * DAY, "很久以前"}};
    for (const auto& [age, text] : cases) {
        EXPECT_EQ(time_format::format(SUNDAY_NOON - age, SUNDAY_NOON), text) << age;
    }
}

TEST(TimeFormat, SaysHowLongIsLeft) {
    // The words leave out leading units that are zero but keep later ones. The clock has no days,
    // so 86,400 seconds read 24:00:00.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {0, "0秒", "00:00:00"},
        {60, "1分0秒", "00:01:00"},
        {3661, "1時1分1秒", "01:01:01"},
        {86400, "1天0時0分0秒", "24:00:00"}};
    for (const auto& [seconds, words, clock] : cases) {
        EXPECT_EQ(time_format::timeLeft(seconds), words);
        EXPECT_EQ(time_format::timeLeftNumber(seconds), clock);
    }
}

}  // namespace
}  // namespace brivo
