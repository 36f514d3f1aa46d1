/*
 * Turns a server answer into typed facts about the buildings and answers questions about them.
 * read() collects the facts of each building and the running upgrades through one JsonReader,
 * which decides at the end whether there is a result. The lookups then work on that snapshot
 * without changing it.
 */
#include "screens/village/building_info.h"

#include "services/json/json_reader.h"

namespace brivo {
namespace {

// The field names grow from the prefix: "a_next_level" leads to "a_next_level_effect",
// "a_next_level_building_cost" and so on.
UpgradeTerms readTerms(JsonReader& read, const std::string& level) {
    read.number(level);
    return {.effect = read.amount(level + "_effect"),
            .coins = read.amount(level + "_building_cost"),
            .seconds = read.integer(level + "_building_time"),
            .speedUpDiamonds = read.amount(level + "_speed_up_cost")};
}

BuildingFacts readFacts(JsonReader& read, const std::string& id) {
    readTerms(read, id + "_next_next_level");
    return {.openLevel = read.integer(id + "_open_level"),
            .level = read.integer(id + "_level"),
            .maxLevel = read.integer(id + "_max_level"),
            .effect = read.amount(id + "_effect"),
            .next = readTerms(read, id + "_next_level")};
}

}  // namespace

// Some fields are read only to be checked: an answer that lacks them is not trusted with the rest.
std::optional<BuildingInfo> BuildingInfo::read(const Json& info, EpochSeconds now) {
    JsonReader read(info);
    read.amount("uncollect_money");
    read.amount("uncollect_gem");
    read.number("next_collect_time_left");

    BuildingInfo village;
    for (const BuildingKey key : BUILDING_KEYS) {
        // operator[] uses the key's numeric value as an index, so the order of BUILDING_KEYS must
        // match the enum's values.
        village.buildings_.push_back(readFacts(read, buildingId(key)));
    }
    for (const Json& entry : read.list("upgrading_buildings")) {
        // Stores a moment instead of a duration: 60 seconds left at 1000 becomes 1060, which stays
        // valid as the clock moves on.
        village.upgrading_.push_back({read.required(readBuildingKey(entry["name"])),
                                      now + read.required(entry["time_left"].integer())});
    }
    return read.result(village);
}

const BuildingFacts& BuildingInfo::operator[](BuildingKey key) const {
    return buildings_[static_cast<std::size_t>(key)];
}

BuildingAccess BuildingInfo::access(BuildingKey key, int playerLevel) const {
    if (playerLevel >= (*this)[key].openLevel) return BuildingAccess::Unlocked;
    return key == findNextUnlockBuilding(playerLevel) ? BuildingAccess::NextToUnlock
                                                      : BuildingAccess::Locked;
}

std::optional<EpochSeconds> BuildingInfo::getUpgradeEndTime(BuildingKey key) const {
    const auto upgrade = std::ranges::find(upgrading_, key, &RunningUpgrade::name);
    return upgrade == upgrading_.end() ? std::nullopt : std::optional(upgrade->time);
}

// Picks the lowest open level above the player's. With open levels 1, 5 and 8, a player at level 3
// gets the building of level 5. On a tie the earlier key wins, and nothing is returned once no
// building is left to open.
std::optional<BuildingKey> BuildingInfo::findNextUnlockBuilding(int playerLevel) const {
    std::optional<BuildingKey> next;
    for (const BuildingKey key : BUILDING_KEYS) {
        const std::int64_t openLevel = (*this)[key].openLevel;
        if (openLevel > playerLevel && (!next || openLevel < (*this)[*next].openLevel)) next = key;
    }
    return next;
}

}  // namespace brivo
