/*
 * Wraps nlohmann::json in an immutable value whose readers return nothing instead of throwing.
 * Text enters through decode(), which repairs it before parsing, and leaves through encode().
 * Members and items are views that share ownership of the whole document, while with() copies and
 * changes the copy. The typed readers build on one another: flag() on text(), and amount(),
 * integer() and bigNumber() on number().
 */
#include "services/json/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/number_text.h"
#include "services/json/json_repair.h"

namespace brivo {
namespace {

constexpr std::int64_t LARGEST_EXPONENT = 1'000'000;

/// Whole numbers are written without ".0".
nlohmann::json plainest(double number) {
    if (!std::isfinite(number)) return nullptr;
    // 5.0 becomes the integer 5, while 5.5 stays as it is. Numbers beyond LARGEST_INTEGER also
    // stay doubles, which keeps the cast below within range.
    if (number != std::trunc(number) || std::abs(number) > LARGEST_INTEGER) return number;
    return static_cast<std::int64_t>(number);
}

}  // namespace

Json::Json(bool flag) : Json(holding(flag)) {}
Json::Json(double number) : Json(holding(plainest(number))) {}
Json::Json(std::string_view text) : Json(holding(text)) {}
// Writes the same two members that bigNumber() reads back.
Json::Json(const ExpValue& number)
    : Json(object({{"value", number.value()}, {"exp", number.exp()}})) {}

Json Json::object(const Members& members) {
    return Json().with(members);
}

Json Json::list(const std::vector<Json>& items) {
    auto array = nlohmann::json::array();
    for (const Json& item : items) array.push_back(item.value());
    return holding(std::move(array));
}

Json Json::decode(std::string_view text) {
    const auto isSound = [](std::string_view token) { return nlohmann::json::accept(token); };
    // The last argument turns exceptions off; a failed parse yields a discarded value, which
    // becomes nothing.
    auto parsed = nlohmann::json::parse(repairJson(text, isSound), nullptr, false);
    return parsed.is_discarded() ? Json() : holding(std::move(parsed));
}

std::string Json::encode() const {
    // The error handler replaces invalid UTF-8, where the default one would throw.
    return value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Json Json::with(const Members& members) const {
    // A value that is not an object counts as an empty one, so its old content is dropped.
    auto changed = isObject() ? value() : nlohmann::json::object();
    for (const auto& [key, member] : members) {
        changed[key] = member.value();
        // Erasing after the assignment also removes a member that was there before.
        if (member.isNothing()) changed.erase(key);
    }
    return holding(std::move(changed));
}

bool Json::isNothing() const {
    return value().is_null();
}

bool Json::isText() const {
    return value().is_string();
}

bool Json::isObject() const {
    return value().is_object();
}

bool Json::isList() const {
    return value().is_array();
}

bool Json::has(std::string_view key) const {
    return value().contains(key);
}

Json Json::operator[](std::string_view key) const {
    // has() is false for anything but an object, so the iterator is dereferenced only when the key
    // was found.
    return has(key) ? part(*value().find(key)) : Json();
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (!isList()) return items;
    for (const auto& item : value()) items.push_back(part(item));
    return items;
}

Json::Members Json::members() const {
    Members members;
    if (!isObject()) return members;
    for (const auto& [key, member] : value().items()) members.emplace_back(key, part(member));
    return members;
}

std::optional<std::string> Json::text() const {
    if (isText()) return value().get<std::string>();
    if (value().is_number()) return numberText(value().get<double>());
    if (value().is_boolean()) return encode();
    return std::nullopt;
}

std::optional<bool> Json::flag() const {
    const auto word = text();
    // An empty optional equals none of these words, so a missing value falls through to nothing.
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::optional<double> Json::number() const {
    if (value().is_number()) return value().get<double>();
    return isText() ? parseNumber(*text()) : std::nullopt;
}

std::optional<double> Json::amount() const {
    const auto read = number();
    // An empty optional compares as less than any number, so one test turns away both missing and
    // negative values.
    return read >= 0.0 ? read : std::nullopt;
}

std::optional<std::int64_t> Json::integer(std::int64_t low, std::int64_t high) const {
    const auto read = number();
    // The bounds are checked before the fraction is cut off: 7.9 becomes 7, but with a high of 7
    // it is refused.
    if (!read || *read < low || *read > high) return std::nullopt;
    return static_cast<std::int64_t>(*read);
}

std::optional<ExpValue> Json::bigNumber() const {
    if (!isObject()) return number();
    const auto mantissa = (*this)["value"].number();
    const auto exponent = (*this)["exp"].integer(-LARGEST_EXPONENT, LARGEST_EXPONENT);
    if (!mantissa || !exponent) return std::nullopt;
    return ExpValue(*mantissa, *exponent);
}

Json Json::decoded() const {
    return isText() ? decode(*text()) : Json();
}

Json Json::holding(nlohmann::json value) {
    Json json;
    json.value_ = std::make_shared<const nlohmann::json>(std::move(value));
    return json;
}

// `value` must lie inside the document held by this object, because value_ is what keeps it alive.
Json Json::part(const nlohmann::json& value) const {
    Json json;
    json.value_ = {value_, &value};  // shares the ownership of the whole
    return json;
}

const nlohmann::json& Json::value() const {
    // One shared null serves each empty Json, so the readers need no check for a missing pointer.
    static const nlohmann::json NOTHING;
    return value_ ? *value_ : NOTHING;
}

}  // namespace brivo
