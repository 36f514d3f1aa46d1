/*
 * Unpacks a signed form into its fields and wraps an outcome as a JSON answer. On the way in, the
 * digest is compared before the payload is parsed, and either failure throws BAD_REQUEST.
 */
#include "local_server/envelope.h"

#include <map>
#include <sstream>
#include <utility>

#include "platform/system/encoding.h"

namespace brivo {
namespace {

/// By name, which is also the order in which the values are signed.
using Fields = std::map<std::string, std::string>;

Fields splitForm(std::string_view body) {
    Fields fields;
    std::istringstream pairs{std::string(body)};
    for (std::string pair; std::getline(pairs, pair, '&');) {
        const auto equals = pair.find('=');
        if (equals == pair.npos) throw BAD_REQUEST;
        // Only the value is unescaped, and a repeated name keeps its last value.
        fields[pair.substr(0, equals)] = urlUnescape(pair.substr(equals + 1));
    }
    return fields;
}

}  // namespace

SignedForm openForm(std::string_view body, const std::string& appKey) {
    Fields fields = splitForm(body);
    if (fields["hash"] != signatureOf(fields, appKey)) throw BAD_REQUEST;
    auto payload = nlohmann::json::parse(fields["payload"], nullptr, false);
    if (payload.is_discarded()) throw BAD_REQUEST;
    // An absent field reads as an empty string, so a form without a token gets through here.
    return {fields["action"], fields["device_id"], fields["token"], std::move(payload)};
}

std::string sealAnswer(const Outcome& outcome, const std::string& appKey) {
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    const std::string payload =
        outcome.payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The payload travels as a string, so the client can check the digest over the very text that
    // was signed. Refusals carry no hash.
    nlohmann::json answer{{"result", outcome.isDone}, {"payload", payload}};
    if (outcome.isDone) {
        answer["hash"] = signatureOf({{"payload", payload}, {"result", "true"}}, appKey);
    }
    return answer.dump();
}

}  // namespace brivo
