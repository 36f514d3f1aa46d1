/*
 * Converts between doubles and text with std::to_chars and std::from_chars; the two printing
 * functions differ only in the format and precision they hand to print().
 */
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace brivo {
namespace {

std::string print(double number, std::chars_format format, int precision) {
    std::array<char, 330> buffer{};  // the largest double, written out in full
    const auto result = std::to_chars(buffer.begin(), buffer.end(), number, format, precision);
    return {buffer.begin(), result.ptr};
}

}  // namespace

std::string numberText(double number) {
    return print(number, std::chars_format::general, 14);
}

std::string twoDecimals(double number) {
    return print(number, std::chars_format::fixed, 2);
}

std::string groupThousands(std::string text) {
    constexpr std::string_view DIGITS = "0123456789";
    const std::size_t begin = std::min(text.find_first_of(DIGITS), text.size());
    // Commas go in from the right, so the positions still to come do not shift: 1234567.5 gets one
    // at 4, then at 1, giving 1,234,567.5.
    std::size_t end = std::min(text.find_first_not_of(DIGITS, begin), text.size());
    while (end > begin + 3) text.insert(end -= 3, 1, ',');
    return text;
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);

    double number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // An empty text, a leading plus sign or trailing characters, as in "12x", give nullopt.
    if (error != std::errc() || stop != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace brivo
