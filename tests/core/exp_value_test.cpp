/*
 * Checks the arithmetic, order and text of ExpValue, a number kept as a mantissa and a power of
 * ten. Random whole numbers are compared with 64-bit integers, and chosen cases cover the edges:
 * carries in the mantissa, powers beyond a double, and infinity.
 */
#include "core/exp_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/random.h"

namespace brivo {
namespace {

/// A whole number of one to `digits` digits, of either sign.
std::int64_t anyWhole(Random& random, int digits) {
    std::int64_t number = 0;
    for (int left = random.between(1, digits); left > 0; --left) {
        number = number * 10 + random.between(0, 9);
    }
    return random.between(0, 1) ? number : -number;
}

// Callers stay within 14 digits, below 2 to the 53, so the cast to double is exact.
ExpValue big(std::int64_t number) {
    return static_cast<double>(number);
}

TEST(ExpValue, WholeNumbersAreExact) {
    Random random(1);
    for (int i = 0; i < 50'000; ++i) {
        const std::int64_t a = anyWhole(random, 13), b = anyWhole(random, 13);
        ASSERT_EQ(big(a) + big(b), big(a + b)) << a << " + " << b;
        ASSERT_EQ((big(a) - big(b)).tonumber(), static_cast<double>(a - b)) << a << " - " << b;
        ASSERT_EQ(big(a) < big(b), a < b) << a << " < " << b;

        const int digits = random.between(1, 12);
        // The digits of both factors add up to 13, for instance 5 and 8, so the product stays
        // below 1e13.
        const std::int64_t c = anyWhole(random, digits), d = anyWhole(random, 13 - digits);
        ASSERT_EQ(big(c) * big(d), big(c * d)) << c << " x " << d;
    }
}

TEST(ExpValue, Normalises) {
    for (int power = -20; power <= 300; ++power) {
        EXPECT_EQ(ExpValue(std::pow(10.0, power)), ExpValue(1, power)) << power;
    }
    EXPECT_EQ((ExpValue(30000) - 3200).value(), 2.68);
    EXPECT_EQ(ExpValue(4.999999999999999, 3), ExpValue(5000));
    // The nearest double to this literal is 10, so the mantissa must carry over: 10 times 100
    // becomes 1 times 1000.
    EXPECT_EQ(ExpValue(9.9999999999999999, 2), ExpValue(1000));
    EXPECT_EQ(ExpValue(0, 7), ExpValue::ZERO);
    EXPECT_EQ(ExpValue(std::nan("")), ExpValue::ZERO);
    // The mantissa would raise a power that is already the largest, and the result is Inf rather
    // than a wrapped power.
    EXPECT_EQ(ExpValue(1e300, std::numeric_limits<std::int64_t>::max()), ExpValue::Inf);
}

TEST(ExpValue, OrdersByTheNumberDenoted) {
    const ExpValue ascending[] = {{-1, 400}, -5000, -500,       -0.5,         0,
                                  0.5,       3,     {9, 99999}, ExpValue::Inf};
    for (const ExpValue& a : ascending) {
        // Both references point into the array, so comparing addresses compares positions, and a
        // value is not less than itself.
        for (const ExpValue& b : ascending) EXPECT_EQ(a < b, &a < &b) << a << " < " << b;
    }
}

TEST(ExpValue, DividesFloorsAndLosesTinyAddends) {
    EXPECT_EQ(ExpValue(1600) / 2, ExpValue(800));
    EXPECT_EQ(ExpValue(12345.6).floor(), ExpValue(12345));
    EXPECT_EQ(ExpValue(0.5).floor(), ExpValue::ZERO);
    EXPECT_EQ(ExpValue(1.5, 400).floor(), ExpValue(1.5, 400));
    EXPECT_EQ(ExpValue(1, 400) + 1, ExpValue(1, 400));
}

TEST(ExpValue, Formats) {
    // Below a million, fractions are dropped. Above it two decimals are rounded without moving up
    // a unit, so 999,999,999 reads 1000.00M.
    const std::pair<ExpValue, const char*> cases[] = {
        {0, "0"},           {-0.5, "0"},           {2.5, "2"},
        {113, "113"},       {-30100, "-30,100"},   {999999, "999,999"},
        {1e6, "1.00M"},     {12345678, "12.35M"},  {999999999, "1000.00M"},
        {-2.5e6, "-2.50M"}, {5e12, "5.00T"},       {1e17, "100.00Q"},
        {1e18, "1.00aa"},   {{1, 95}, "100.00zz"}, {{1.5, 100}, "1.50ᴇ100"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number.format(), text);
}

}  // namespace
}  // namespace brivo
