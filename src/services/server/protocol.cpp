#include "services/server/protocol.h"

#include <utility>

#include "platform/system/encoding.h"

namespace brivo {
namespace {

std::string digest(const std::map<std::string, std::string>& fields, std::string_view appKey) {
    std::string joined;
    std::string_view separator;
    for (const auto& [name, value] : fields) {
        joined.append(std::exchange(separator, "|")).append(value);
    }
    return md5Hex(joined.append(appKey));
}

bool isSigned(const Json& answer, std::string_view appKey) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : answer.members()) {
        if (const auto text = value.text(); text && name != "hash") fields[name] = *text;
    }
    return answer["hash"].text() == digest(fields, appKey);
}

}  // namespace

std::string signedForm(const ActionRequest& fields, std::string_view appKey) {
    std::string form;
    for (const auto& [name, value] : fields) form += name + "=" + urlEscape(value) + "&";
    return form + "hash=" + digest(fields, appKey);
}

ActionAnswer verifiedAnswer(std::string_view body, std::string_view appKey) {
    const Json answer = Json::decode(body);
    const Json payload = answer["payload"].decoded();
    if (answer["result"].flag() != true) {
        return RequestError{payload["err_code"].text().value_or(""),
                            payload["err_msg"].text().value_or(""), payload["err_data"]};
    }
    if (!isSigned(answer, appKey)) {
        return RequestError{std::string(RequestError::BAD_SIGNATURE), "簽章不正確", ""};
    }
    return payload.isNothing() ? Json::object() : payload;
}

}  // namespace brivo
