/*
 * Makes values that the game will hardly expect, and damages payloads with them. mangled() goes
 * down into a payload along one random path until something on it is replaced, cut off or
 * multiplied, and what lies beside the path stays as it was. mangledList() and mangledObject()
 * each handle one level and call mangled() for the next.
 */
#include "monkey/odd_values.h"

#include <algorithm>

namespace brivo {
namespace {

using namespace std::string_literals;

Json oddValue(const Json& original, Chance& chance) {
    // A number mostly gives way to another number, which gets past a mere check of its type.
    if (original.number() && !chance.oneIn(4)) return oddNumber(chance);
    switch (chance.between(0, 6)) {
        case 0: return {};
        case 1: return chance.oneIn(2);
        case 2: return oddNumber(chance);
        case 3: return Json::object();
        case 4: return Json::list(std::vector(chance.oneOf({0, 1, 3}), original));
        default: return oddText(chance);
    }
}

Json mangledList(std::vector<Json> items, const std::string& request, Chance& chance) {
    // Needs at least one item, which mangled() makes sure of before it calls.
    const auto item = items.begin() + chance.between(0, static_cast<int>(items.size()) - 1);
    switch (chance.between(0, 5)) {
        case 0: items.erase(item, items.end()); break;
        // Puts 1 or 40 copies before the item, so that a list of 3 grows to 4 or 43. Four draws in
        // six do neither this nor the cut above, but go on into the item.
        case 1: items.insert(item, chance.oneOf({1, 40}), Json(*item)); break;
        default: *item = mangled(*item, request, chance);
    }
    return Json::list(items);
}

Json mangledObject(const Json& object, const std::string& request, Chance& chance) {
    // Ticket ids are secrets that no seed repeats, so they go by their order in the request.
    Json::Members members = object.members();
    // Sorts by where the quoted name stands in the request. Names that are not in it get npos, so
    // they come last and keep their order among themselves, as the sort is stable.
    std::ranges::stable_sort(
        members, {}, [&](const auto& member) { return request.find('"' + member.first + '"'); });
    const auto& [key, value] = chance.pick(members);
    return object.with({{key, mangled(value, request, chance)}});
}

}  // namespace

std::string oddText(Chance& chance) {
    // The text with a null character inside needs its `s` suffix, or the string would end there.
    static const std::string TEXTS[] = {"",
                                        " ",
                                        "0",
                                        "-1",
                                        "1e999",
                                        "true",
                                        "false",
                                        "null",
                                        "{}",
                                        "[",
                                        "小明",
                                        "Ann",
                                        "100001",
                                        "🀄🀄🀄",
                                        "e\u0301\u0301\u200d",
                                        "مرحبا",
                                        "a\nb\tc",
                                        "a\0b"s,
                                        "\xff\xfe\xe4\xb8",
                                        "%s%n%1",
                                        "<b>&amp;</b>",
                                        "'; DROP TABLE accounts; --",
                                        "\"\\",
                                        "../../data.json",
                                        "a&b=c|d",
                                        std::string(600, 'W')};
    return chance.pick(TEXTS);
}

double oddNumber(Chance& chance) {
    // 2147483647 is the largest 32-bit integer, and the next value is one too many. Up to
    // 9007199254740991, which is 2^53 - 1, a double holds each whole number exactly. 1e19 no
    // longer fits a signed 64-bit integer.
    return chance.oneOf({0.0, 1.0, 2.0, 7.0, 99.0, 0.5, 1e-300, -1.0, -1e9, 1e6, 2147483647.0,
                         2147483648.0, 9007199254740991.0, -9007199254740991.0, 1e19, 1.7e308});
}

Json mangled(const Json& payload, const std::string& request, Chance& chance) {
    if (chance.oneIn(10)) return oddValue(payload, chance);
    if (!payload.items().empty()) return mangledList(payload.items(), request, chance);
    if (!payload.members().empty()) return mangledObject(payload, request, chance);
    // A record and a ticket's output travel as text.
    if (const Json inner = payload.decoded(); inner.isObject()) {
        return mangled(inner, request, chance).encode();
    }
    // Plain values end the way down, and so do an empty list and an empty object.
    return oddValue(payload, chance);
}

}  // namespace brivo
