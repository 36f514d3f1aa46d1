/*
 * Copies JSON text token by token in one pass while counting the nesting depth. Within that depth
 * only texts and numbers are judged; other characters, such as the letters of true, pass one by
 * one.
 */
#include "services/json/json_repair.h"

#include <algorithm>

namespace brivo {
namespace {

constexpr int DEEPEST = 64;

bool startsNumber(char first) {
    return first == '-' || (first >= '0' && first <= '9');
}

/// The text, the number or else the single character with which `rest` begins.
std::string_view firstToken(std::string_view rest) {
    if (startsNumber(rest[0])) return rest.substr(0, rest.find_first_not_of("0123456789+-.eE"));
    if (rest[0] != '"') return rest.substr(0, 1);
    // An escape takes two characters, so an escaped quote does not end the text.
    std::size_t end = 1;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    return rest.substr(0, end + 1);
}

bool followsKey(std::string_view rest) {
    return rest.substr(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())).starts_with(':');
}

}  // namespace

std::string repairJson(std::string_view text, bool (*isSound)(std::string_view token)) {
    std::string repaired;
    int depth = 0;
    while (!text.empty()) {
        const std::string_view token = firstToken(text);
        text.remove_prefix(token.size());

        if (token == "{" || token == "[") ++depth;
        // Tested between the two counts, so both brackets of level 65 are too deep. The closing
        // one brings the depth back to 64, which writes a single null for all that was skipped.
        const bool isTooDeep = depth > DEEPEST;
        if (token == "}" || token == "]") --depth;

        if (isTooDeep) {
            if (depth == DEEPEST) repaired += "null";
        } else if ((token[0] == '"' || startsNumber(token[0])) && !isSound(token)) {
            // A key must be a text, so null cannot replace it.
            repaired += followsKey(text) ? R"("?")" : "null";
        } else {
            repaired += token;
        }
    }
    return repaired;
}

}  // namespace brivo
