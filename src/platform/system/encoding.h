#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brivo {

/// Thirty-two lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// The signature of a form or an answer: the MD5 of its values in the order of their names, joined
/// by "|" and followed by `salt`. The field "hash", which carries it, is left out.
std::string signatureOf(const std::map<std::string, std::string>& fields, std::string_view salt);

/// Percent-escapes every byte but ASCII letters, digits and "_".
std::string urlEscape(std::string_view text);
std::string urlUnescape(std::string_view text);

/// True for an HTTPS address, and for a plain HTTP one that stays on this machine.
bool isPrivateTransport(const std::string& url);

/// Letters and digits from the system's own source of chance, for keys and tokens, which must not
/// follow from the game's seed.
std::string secretText(int length);

}  // namespace brivo
