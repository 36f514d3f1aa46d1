/*
 * Fetches both boards with one request, reads them from JSON and keeps them until a later answer
 * replaces them. `readBoard` uses the same entry reader for the list and for the player's own
 * place, whose fields lie beside the list.
 */
#include "screens/lobby/rankings.h"

#include <algorithm>

#include "services/server/api.h"

namespace brivo {
namespace {

/// The code becomes part of a path, so nothing but two letters will do.
std::string readCountry(const Json& field) {
    // "tw" becomes "TW", while "TWN" and "T1" become empty.
    std::string code = field.text().value_or("");
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    const auto isLetter = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    return code.size() == 2 && std::ranges::all_of(code, isLetter) ? code : "";
}

ExpValue readValue(const Json& entry, BoardId id) {
    const Json coins = entry["values"];
    // A coin entry may split its amount into a number and an exponent under `values`; without that
    // it is read from `value`, as on the other board.
    if (id != BoardId::Coin || coins.isNothing()) return entry["value"].number().value_or(0);
    return {coins["money_value"].number().value_or(0), coins["money_exp"].integer().value_or(0)};
}

RankEntry readEntry(const Json& entry, BoardId id) {
    return {.rank = entry["rank"].integer().value_or(0),
            .name = entry["name"].text().value_or(""),
            .country = readCountry(entry["country"]),
            .value = readValue(entry, id)};
}

}  // namespace

Ranking readBoard(const Json& fields, BoardId id) {
    Ranking board{.own = readEntry(fields, id)};
    for (const Json& entry : fields["list"].items()) board.list.push_back(readEntry(entry, id));
    return board;
}

Ranking Rankings::board(BoardId id) const {
    if (id == BoardId::Gold) return {};
    return id == BoardId::Coin ? coin_ : level_;
}

void Rankings::refresh() {
    const auto answered = [this](const Json& answer) {
        // Both boards are replaced before `onChange`, so listeners never see one new and one old.
        coin_ = readBoard(answer["data"]["money_new"], BoardId::Coin);
        level_ = readBoard(answer["data"]["overall_level"], BoardId::Level);
        onChange.emit();
    };
    api_.request("game_rank", Json::object(), lifetime_.guard(answered));
}

}  // namespace brivo
