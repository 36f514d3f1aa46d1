/*
 * Reads typed values out of a request's JSON and turns bad input into a thrown Refusal. The typed
 * readers all go through fieldOf, whose null for an absent field fails their type checks, so a
 * missing field and one of the wrong kind end alike in BAD_REQUEST.
 */
#include "local_server/call.h"

#include <algorithm>

namespace brivo {
namespace {

double numberField(const nlohmann::json& object, const std::string& name) {
    const auto& field = fieldOf(object, name);
    if (!field.is_number()) throw BAD_REQUEST;
    return field.get<double>();
}

}  // namespace

void Call::refuse(int number, const std::string& message) const {
    throw Refusal{action + "_" + std::to_string(number), message};
}

const nlohmann::json& fieldOf(const nlohmann::json& object, const std::string& name) {
    // Static, so that the reference returned for an absent field stays valid after the call.
    static const nlohmann::json MISSING;
    const auto field = object.find(name);
    return field == object.end() ? MISSING : *field;
}

std::string textField(const nlohmann::json& object, const std::string& name) {
    const auto& field = fieldOf(object, name);
    if (!field.is_string()) throw BAD_REQUEST;
    return field.get<std::string>();
}

int integerField(const nlohmann::json& object, const std::string& name) {
    constexpr double BOUND = 1e9;
    // Clamped before the cast, because converting a double outside int's range is undefined: 5e12
    // becomes 1'000'000'000. Fractions are cut off, so 3.9 becomes 3.
    return static_cast<int>(std::clamp(numberField(object, name), -BOUND, BOUND));
}

ExpValue coinsField(const nlohmann::json& object, const std::string& value,
                    const std::string& exp) {
    return {numberField(object, value), integerField(object, exp)};
}

}  // namespace brivo
