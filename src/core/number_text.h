#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text and back, the same in every locale.

namespace brivo {

/// Up to fourteen significant digits, like printf's %.14g.
std::string numberText(double number);

/// Rounded to exactly two decimals.
std::string twoDecimals(double number);

/// Puts "," between the groups of three in the first run of digits.
std::string groupThousands(std::string text);

/// The finite number that is the whole of `text`, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// The whole number that is all of `text`, if a `Number` can hold it.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace brivo
