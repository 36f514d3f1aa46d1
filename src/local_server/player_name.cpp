/*
 * Checks a name one UTF-8 character at a time against a table of permitted ranges. isAllowedName
 * tests the length and the ends first, then cuts off characters until none is left or one falls
 * outside the table.
 */
#include "local_server/player_name.h"

#include <algorithm>
#include <utility>

namespace brivo {
namespace {

// Bytes, not characters: fifteen plain letters fit, but only five Chinese characters of three
// bytes each.
constexpr std::size_t MAX_BYTES = 15;

/// First and last character of each range. UTF-8 texts sort as their code points do.
constexpr std::pair<std::string_view, std::string_view> LETTERS[] = {
    {" ", " "},           {"0", "9"},
    {"A", "Z"},           {"a", "z"},
    {"À", "Ö"},           {"Ø", "ö"},
    {"ø", "ž"},           {"ぁ", "ゖ"},
    {"ァ", "ヺ"},         {"ー", "ー"},
    {"ㄅ", "ㄩ"},         {"\u3400", "\u4DBF"},  // Chinese characters, as are the next two
    {"\u4E00", "\u9FFF"}, {"\U00020000", "\U000323AF"},
    {"가", "힣"},
};

// string_view compares bytes as unsigned, so "é" (C3 A9) falls between "Ø" (C3 98) and "ö" (C3
// B6).
bool isLetter(std::string_view character) {
    return std::ranges::any_of(LETTERS, [character](const auto& range) {
        return range.first <= character && character <= range.second;
    });
}

std::string_view firstCharacter(std::string_view text) {
    // At least one byte is taken, so the caller's loop always moves on. Bytes of the form 10xxxxxx
    // continue a character.
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    return text.substr(0, size);
}

}  // namespace

bool isAllowedName(std::string_view name) {
    if (name.empty() || name.size() > MAX_BYTES) return false;
    // The table permits blanks, so the ends need a test of their own.
    if (name.starts_with(' ') || name.ends_with(' ')) return false;
    while (!name.empty()) {
        const std::string_view character = firstCharacter(name);
        if (!isLetter(character)) return false;
        name.remove_prefix(character.size());
    }
    return true;
}

}  // namespace brivo
