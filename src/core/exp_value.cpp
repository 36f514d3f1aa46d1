/*
 * Calculates with numbers beyond a double's range by keeping a decimal mantissa and an exponent
 * apart. The binary operators work on whole mantissas and hand a raw result to the constructor,
 * which brings it back to the one normal form that comparison relies on.
 */
#include "core/exp_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/number_text.h"

namespace brivo {
namespace {

constexpr int DECIMALS = 14;
constexpr double ONE = 1e14;  // the digits of the mantissa 1
constexpr std::int64_t INFINITE_EXP = std::numeric_limits<int>::max();
constexpr int FIRST_SUFFIX_EXP = 6;
constexpr int FIRST_LETTERS_EXP = 18;
constexpr int BEYOND_SUFFIXES_EXP = 96;

/// number x 10^power. Negative powers of ten are inexact, so it divides by the positive one.
double shifted(double number, std::int64_t power) {
    const double factor = std::pow(10.0, static_cast<double>(std::abs(power)));
    return power >= 0 ? number * factor : number / factor;
}

// group is a multiple of three from 6 to 93: 9 gives B, 21 gives bb and 93 gives zz.
std::string suffix(int group) {
    if (group < FIRST_LETTERS_EXP) return {"MBTQ"[(group - FIRST_SUFFIX_EXP) / 3]};
    const char letter = static_cast<char>('a' + (group - FIRST_LETTERS_EXP) / 3);
    return {letter, letter};
}

}  // namespace

const ExpValue ExpValue::Inf(1, INFINITE_EXP);

ExpValue::ExpValue(double value, std::int64_t exp) {
    // Leaves both members at zero. For smaller values the scaling factor below would near the
    // limit of a double.
    if (std::isnan(value) || std::abs(value) < 1e-290) return;
    if (std::isinf(value)) {
        value = std::copysign(1.0, value);
        exp = INFINITE_EXP;
    }
    const auto digitsAt = [value](int power) {
        return std::round(shifted(value, DECIMALS - power));
    };
    // The logarithm may be one off beside a power of ten, and rounding may carry into a new digit.
    int power = static_cast<int>(std::floor(std::log10(std::abs(value)))) - 1;
    while (std::abs(digitsAt(power)) >= 10 * ONE) ++power;

    // For 1234.5 the search starts at power 2, where the digits are too many, and stops at 3 with
    // 123450000000000, so the value is 1.2345.
    value_ = digitsAt(power) / ONE;
    const auto bounded = [](std::int64_t e) { return std::clamp(e, -INFINITE_EXP, INFINITE_EXP); };
    // The first clamp keeps the sum from overflowing, the second makes it fit an int.
    exp_ = static_cast<int>(bounded(bounded(exp) + power));
}

double ExpValue::digits() const {
    return std::round(value_ * ONE);
}

ExpValue ExpValue::abs() const {
    return value_ < 0 ? -*this : *this;
}

ExpValue ExpValue::floor() const {
    // From exponent 14 on, the fifteen digits leave no room for a fraction.
    return exp_ >= DECIMALS ? *this : ExpValue(std::floor(tonumber()));
}

double ExpValue::tonumber() const {
    return shifted(digits(), std::int64_t{exp_} - DECIMALS);
}

std::string ExpValue::format() const {
    if (exp_ < FIRST_SUFFIX_EXP) {
        return groupThousands(std::to_string(static_cast<int>(tonumber())));
    }
    if (exp_ >= BEYOND_SUFFIXES_EXP) return twoDecimals(value_) + "ᴇ" + std::to_string(exp_);
    // Exponent 7 leaves two digits before the point and uses group 6, so 12,500,000 becomes
    // 12.50M.
    return twoDecimals(shifted(digits(), exp_ % 3 - DECIMALS)) + suffix(exp_ - exp_ % 3);
}

ExpValue ExpValue::operator-() const {
    ExpValue negated = *this;
    // Negating zero would give minus zero, whose bits differ.
    if (value_ != 0) negated.value_ = -value_;
    return negated;
}

ExpValue operator+(const ExpValue& a, const ExpValue& b) {
    if (a.value_ == 0) return b;
    if (b.value_ == 0) return a;
    if (a.exp_ < b.exp_) return b + a;
    // Lines b up with a's last digit; what falls below it is rounded away. For 1000 + 1, b's
    // digits shrink by 10^3 to 100000000000.
    const double addend = std::round(shifted(b.digits(), std::int64_t{b.exp_} - a.exp_));
    return {a.digits() + addend, std::int64_t{a.exp_} - DECIMALS};
}

ExpValue operator*(const ExpValue& a, const ExpValue& b) {
    // Both digit counts are scaled by 10^14, so 14 comes off twice.
    return {a.digits() * b.digits(), std::int64_t{a.exp_} - DECIMALS + b.exp_ - DECIMALS};
}

ExpValue operator/(const ExpValue& a, const ExpValue& b) {
    // The scales cancel. A nonzero number divided by zero becomes infinite with its sign, and zero
    // by zero becomes zero.
    return {a.digits() / b.digits(), std::int64_t{a.exp_} - b.exp_};
}

std::partial_ordering operator<=>(const ExpValue& a, const ExpValue& b) {
    const bool sameSign = a.value_ * b.value_ > 0;
    // With unlike signs or a zero, the mantissas decide. Among negatives the larger exponent is
    // the smaller number: -100 is below -10.
    if (!sameSign || a.exp_ == b.exp_) return a.value_ <=> b.value_;
    return a.value_ > 0 ? a.exp_ <=> b.exp_ : b.exp_ <=> a.exp_;
}

std::ostream& operator<<(std::ostream& out, const ExpValue& number) {
    return out << number.format();
}

}  // namespace brivo
