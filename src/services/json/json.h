#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exp_value.h"

namespace brivo {

/// The largest whole number that survives a trip through JSON.
inline constexpr std::int64_t LARGEST_INTEGER = (std::int64_t{1} << 53) - 1;

/// A JSON value, or nothing. It is constant, cheap to copy, and never throws: whatever is missing
/// or of another kind than asked for reads as nothing.
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag);
    Json(double number);
    Json(int number) : Json(static_cast<double>(number)) {}
    Json(std::int64_t number) : Json(static_cast<double>(number)) {}
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const ExpValue& number);
    template <typename T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    static Json object(const Members& members = {});
    static Json list(const std::vector<Json>& items);

    /// Nothing for text that is not JSON. A single value that cannot be held (invalid UTF-8, an
    /// overflowing number, bottomless nesting) becomes null and spares its neighbours.
    static Json decode(std::string_view text);
    /// One line; "null" for nothing.
    std::string encode() const;

    /// This object with `members` put in. A member whose value is nothing is taken out.
    Json with(const Members& members) const;

    bool isNothing() const;
    bool isText() const;
    bool isObject() const;
    bool isList() const;

    /// True also for a member that is null.
    bool has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<Json> items() const;
    /// In ascending byte order of their keys.
    Members members() const;

    /// Text, or the text of a number or a boolean.
    std::optional<std::string> text() const;
    /// A boolean, also as text or as 0 or 1.
    std::optional<bool> flag() const;
    /// A finite number, also as text.
    std::optional<double> number() const;
    /// A number that is not negative: a cost, a reward, a capacity.
    std::optional<double> amount() const;
    /// A number within the bounds, without its fraction.
    std::optional<std::int64_t> integer(std::int64_t low = -LARGEST_INTEGER,
                                        std::int64_t high = LARGEST_INTEGER) const;
    /// An object of "value" and "exp", or a plain number.
    std::optional<ExpValue> bigNumber() const;
    /// The value that this text holds as JSON in its turn.
    Json decoded() const;

private:
    static Json holding(nlohmann::json value);
    Json part(const nlohmann::json& value) const;
    const nlohmann::json& value() const;

    std::shared_ptr<const nlohmann::json> value_;
};

}  // namespace brivo
