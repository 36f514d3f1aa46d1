#pragma once

#include <string>
#include <string_view>

namespace brivo {

/// Thirty-two lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

/// Percent-escapes every byte but ASCII letters, digits and "_".
std::string urlEscape(std::string_view text);
std::string urlUnescape(std::string_view text);

/// True for an HTTPS address, and for a plain HTTP one that stays on this machine.
bool isPrivateTransport(const std::string& url);

/// Letters and digits from the system's own source of chance, for keys and tokens, which must not
/// follow from the game's seed.
std::string secretText(int length);

}  // namespace brivo
