/*
 * Writes an amount in a unit chosen by its size, from grouped digits through M, B and T to
 * mantissa and exponent, with infinity and NaN shown as "0".
 */
#include "core/money_format.h"

#include <cmath>

#include "core/exp_value.h"
#include "core/number_text.h"

namespace brivo::money_format {
namespace {

std::string cutToTwoDecimals(double quotient) {
    std::string text = numberText(quotient);
    if (text.find('.') == std::string::npos) text += '.';
    // The zeros guarantee two decimals to keep: "5." becomes "5.00", and "1.99900" is cut to
    // "1.99".
    text += "00";
    text.resize(text.find('.') + 3);
    return text;
}

}  // namespace

std::string format(double number) {
    if (number == 0 || !std::isfinite(number)) return "0";
    if (number < 0) return "-" + format(-number);
    if (number < 1e6) return groupThousands(numberText(number));
    if (number < 1e9) return cutToTwoDecimals(number / 1e6) + "M";
    if (number < 1e12) return cutToTwoDecimals(number / 1e9) + "B";
    if (number < 1e15) return cutToTwoDecimals(number / 1e12) + "T";
    const ExpValue big(number);
    return cutToTwoDecimals(big.value()) + "ᴇ" + std::to_string(big.exp());
}

}  // namespace brivo::money_format
