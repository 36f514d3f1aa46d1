#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "services/json/json.h"

// The bytes that go to the game server and come back.

namespace brivo {

struct RequestError {
    static constexpr std::string_view BAD_SIGNATURE = "-2";
    static constexpr std::string_view UPDATE_REQUIRED = "common_3";
    static constexpr std::string_view TOKEN_REJECTED = "common_4";

    std::string code;
    std::string msg;
    Json data;
};

/// The fields of one attempt, by name.
using ActionRequest = std::map<std::string, std::string>;
/// The payload of an action that succeeded, or why it did not.
using ActionAnswer = std::variant<Json, RequestError>;

std::string signedForm(const ActionRequest& fields, std::string_view appKey);
ActionAnswer verifiedAnswer(std::string_view body, std::string_view appKey);

}  // namespace brivo
