/*
 * Turns the server's JSON into alliance records, field by field through a JsonReader whose
 * result() decides whether the record stands. A malformed entry in a list costs only that entry,
 * whereas a malformed field of the answer itself costs the whole answer.
 */
#include "screens/alliance/alliance_answers.h"

#include "services/json/json_reader.h"

namespace brivo {
namespace {

// Profile, friendship and contributions lie side by side in one entry, so the same JSON is handed
// to both smaller readers, and a failure in either one fails the ally.
std::optional<Ally> readAlly(const Json& entry) {
    JsonReader read(entry);
    return read.result(Ally{read.required(readProfile(entry)), read.required(readFriendship(entry)),
                            read.amount("coin_contribution"), read.amount("gem_contribution")});
}

// Keeps the order of the list and skips whatever readEntry rejects, so the result can be shorter
// than the input.
template <typename Entry>
std::vector<Entry> soundEntries(const std::vector<Json>& list,
                                std::optional<Entry> (*readEntry)(const Json&)) {
    std::vector<Entry> entries;
    for (const Json& item : list) {
        if (const auto entry = readEntry(item)) entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

std::optional<PlayerProfile> readProfile(const Json& entry) {
    JsonReader read(entry);
    return read.result(PlayerProfile{read.text("uid"), read.text("name"), read.text("level")});
}

std::optional<Friendship> readFriendship(const Json& entry) {
    JsonReader read(entry);
    return read.result(Friendship{read.amount("friendship"), read.amount("upgrade_gem_cost")});
}

std::optional<AllianceInfo> readAllianceInfo(const Json& answer) {
    JsonReader read(answer);
    // Both raw lists are kept in variables because their sizes are needed again below.
    const std::vector<Json> requests = read.list("alliance_request_info");
    const std::vector<Json> allies = read.list("alliance_info");
    AllianceInfo info{.requests = soundEntries(requests, readProfile),
                      .allies = soundEntries(allies, readAlly),
                      .maxFriendship = read.amount("alliance_max_friendship"),
                      .vaultCoins = read.amount("uncollect_money"),
                      .vaultCapacity = read.amount("max_money"),
                      .secondsToCollect = read.integer("next_collect_time_left")};
    // A shorter result reveals a dropped entry: three requests sent and two kept set the flag,
    // while the two are still delivered.
    info.hasBadEntry = info.requests.size() < requests.size() || info.allies.size() < allies.size();

    // Shown nowhere, but an answer is not complete without them.
    read.amount("uncollect_gem");
    // Both reads must come before result(), or their failure would go unnoticed.
    read.amount("max_gem");
    return read.result(info);
}

}  // namespace brivo
