/*
 * Ranks the player among the computer players, once by coins and once by level. gameRank builds
 * one list of contenders, working out the rivals' figures from the hands the player has played,
 * and board sorts, numbers and formats a copy of it for each ranking.
 */
#include "local_server/rank_actions.h"

#include <algorithm>
#include <vector>

#include "local_server/computer_players.h"

namespace brivo {
namespace {

using nlohmann::json;

constexpr auto PLAYER_COUNTRY = "TW";

struct Contender {
    std::string name;
    std::string country;
    ExpValue money;
    int level;
    // The default lets rivals be built from four values.
    bool isPlayer = false;
};

json coinScore(const Contender& who) {
    return {{"values", {{"money_value", who.money.value()}, {"money_exp", who.money.exp()}}}};
}

json levelScore(const Contender& who) {
    return {{"value", who.level}};
}

// Sorts by the member that `measure` points to, highest first, while `score` writes the same
// figure in its own format.
json board(std::vector<Contender> contenders, auto measure, json (*score)(const Contender&)) {
    std::ranges::stable_sort(contenders, std::greater(), measure);
    json list = json::array();
    json own;
    for (const Contender& who : contenders) {
        json entry = score(who);
        // The list's size before the push gives the rank, so equal scores still get different
        // ranks: levels 9, 9 and 7 rank 1, 2 and 3.
        entry.update({{"rank", list.size() + 1}, {"name", who.name}, {"country", who.country}});
        if (who.isPlayer) own = entry;
        list.push_back(entry);
    }
    // The player's own entry becomes the answer's outer object. It is a copy, so the entry inside
    // the list does not gain a list itself.
    own["list"] = list;
    return own;
}

}  // namespace

json gameRank(Account& account, const Call&) {
    // The player comes first, and so wins a tie.
    std::vector<Contender> all{{account.name, PLAYER_COUNTRY, account.money, account.level, true}};
    const auto hands = account.handsPlayed;
    for (const ComputerPlayer& rival : computerPlayers()) {
        all.push_back({rival.name, rival.country, rival.coins(hands), rival.level(hands)});
    }
    return {{"data",
             {{"money_new", board(all, &Contender::money, coinScore)},
              {"overall_level", board(all, &Contender::level, levelScore)}}}};
}

}  // namespace brivo
