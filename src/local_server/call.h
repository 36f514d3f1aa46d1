#pragma once

#include <string>

#include "core/exp_value.h"
#include "core/random.h"
#include "core/time.h"
#include "local_server/envelope.h"

namespace brivo {

class Store;

/// One request, with all that its action may use.
struct Call : SignedForm {
    Store& store;
    Random& random;
    EpochSeconds now;

    /// Turns the request down with the action's own error code: its name, "_" and `number`.
    [[noreturn]] void refuse(int number, const std::string& message) const;
};

/// The field of an object, or null when `object` is anything else or has no such field.
const nlohmann::json& fieldOf(const nlohmann::json& object, const std::string& name);

// These readers throw BAD_REQUEST for a field that is missing or of another kind.

std::string textField(const nlohmann::json& object, const std::string& name);
int integerField(const nlohmann::json& object, const std::string& name);
ExpValue coinsField(const nlohmann::json& object, const std::string& value, const std::string& exp);

}  // namespace brivo
