#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace brivo {

/// A number without practical bound: value x 10^exp, with 1 <= |value| < 10, or both zero.
///
/// The mantissa is kept rounded to fifteen digits, so equal amounts have equal bits however they
/// were reached, and arithmetic on whole numbers is exact as long as they fit those digits.
class ExpValue {
public:
    static const ExpValue ZERO;
    static const ExpValue Inf;

    constexpr ExpValue() = default;

    /// Plain numbers convert by themselves. Not-a-number counts as zero.
    ExpValue(double value, std::int64_t exp = 0);

    double value() const { return value_; }
    int exp() const { return exp_; }

    ExpValue abs() const;
    ExpValue floor() const;

    /// Infinite above the range of a double.
    double tonumber() const;

    /// The text that the screens show: 999,999, 1.23M, 4.50aa, 1.50ᴇ100.
    std::string format() const;

    ExpValue operator-() const;
    ExpValue& operator+=(const ExpValue& other) { return *this = *this + other; }
    ExpValue& operator-=(const ExpValue& other) { return *this = *this - other; }

    friend ExpValue operator+(const ExpValue& a, const ExpValue& b);
    friend ExpValue operator-(const ExpValue& a, const ExpValue& b) { return a + -b; }
    friend ExpValue operator*(const ExpValue& a, const ExpValue& b);
    friend ExpValue operator/(const ExpValue& a, const ExpValue& b);
    friend bool operator==(const ExpValue& a, const ExpValue& b) = default;
    friend std::partial_ordering operator<=>(const ExpValue& a, const ExpValue& b);
    friend std::ostream& operator<<(std::ostream& out, const ExpValue& number);

private:
    /// The mantissa's fifteen digits as a whole number, which a double holds exactly.
    double digits() const;

    double value_ = 0;
    int exp_ = 0;
};

inline constexpr ExpValue ExpValue::ZERO{};

}  // namespace brivo
