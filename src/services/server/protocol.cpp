/*
 * Writes the signed form that goes out and reads the answer that comes back, with one signature
 * function and key for both ways.
 */
#include "services/server/protocol.h"

#include "platform/system/encoding.h"

namespace brivo {
namespace {

bool isSigned(const Json& answer, std::string_view appKey) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : answer.members()) {
        if (const auto text = value.text()) fields[name] = *text;
    }
    return answer["hash"].text() == signatureOf(fields, appKey);
}

}  // namespace

std::string signedForm(const ActionRequest& fields, std::string_view appKey) {
    std::string form;
    // Only the form carries escaped values; the signature below is taken over the raw ones.
    for (const auto& [name, value] : fields) form += name + "=" + urlEscape(value) + "&";
    return form + "hash=" + signatureOf(fields, appKey);
}

ActionAnswer verifiedAnswer(std::string_view body, std::string_view appKey) {
    const Json answer = Json::decode(body);
    // The payload and its error fields are a document of their own, decoded from within the
    // answer.
    const Json payload = answer["payload"].decoded();
    if (answer["result"].flag() != true) {
        return RequestError{payload["err_code"].text().value_or(""),
                            payload["err_msg"].text().value_or(""), payload["err_data"]};
    }
    if (!isSigned(answer, appKey)) {
        return RequestError{std::string(RequestError::BAD_SIGNATURE), "簽章不正確", ""};
    }
    // A success without a payload becomes an empty object.
    return payload.isNothing() ? Json::object() : payload;
}

}  // namespace brivo
