#pragma once

#include <string>
#include <string_view>

#include "local_server/outcome.h"

// The protocol's wrapping: a signed form comes in, a signed JSON object goes out.

namespace brivo {

struct SignedForm {
    std::string action;
    std::string deviceId;
    /// Empty when the client has none.
    std::string token;
    nlohmann::json payload;
};

/// Throws BAD_REQUEST unless the digest matches and the payload is JSON.
SignedForm openForm(std::string_view body, const std::string& appKey);

std::string sealAnswer(const Outcome& outcome, const std::string& appKey);

}  // namespace brivo
