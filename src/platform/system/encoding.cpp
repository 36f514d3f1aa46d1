/*
 * Stateless helpers that hash, sign and percent-escape text, check an address and draw random
 * text. Input to be hashed or escaped passes through bytesOf(), which copies by length, so zero
 * bytes survive.
 */
#include "platform/system/encoding.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QUrl>
#include <utility>

namespace brivo {
namespace {

QByteArray bytesOf(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return QCryptographicHash::hash(bytesOf(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string signatureOf(const std::map<std::string, std::string>& fields, std::string_view salt) {
    std::string joined;
    // Empty for the first value only: the fields a=1 and b=2 with the salt "s" give "1|2s", with
    // no bar before the salt.
    std::string_view separator;
    for (const auto& [name, value] : fields) {
        if (name != "hash") joined.append(std::exchange(separator, "|")).append(value);
    }
    return md5Hex(joined.append(salt));
}

std::string urlEscape(std::string_view text) {
    // Qt would leave these three characters alone, so they are listed to be escaped as well: "a-b"
    // becomes "a%2Db".
    return bytesOf(text).toPercentEncoding({}, "-.~").toStdString();
}

std::string urlUnescape(std::string_view text) {
    return QByteArray::fromPercentEncoding(bytesOf(text)).toStdString();
}

bool isPrivateTransport(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty()) return false;
    // QHostAddress parses numeric addresses only, so the name is compared separately.
    const bool isLoopback =
        parsed.host() == "localhost" || QHostAddress(parsed.host()).isLoopback();
    return parsed.scheme() == "https" || (parsed.scheme() == "http" && isLoopback);
}

std::string secretText(int length) {
    constexpr std::string_view ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(length, ' ');
    for (char& letter : text) {
        // bounded() gives 0 to 61 for the 62 letters, so the index stays in range.
        letter = ALPHABET[QRandomGenerator::system()->bounded(static_cast<int>(ALPHABET.size()))];
    }
    return text;
}

}  // namespace brivo
