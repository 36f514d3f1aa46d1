/*
 * Keeps the level and effect of each building and the list of running upgrades, and converts them
 * from and to JSON. Two layouts are read by the same helpers: the nested one that `toJson` writes,
 * and the server's flat one with names such as "gold_box_level". Upgrades are held by the moment
 * they end, whichever layout they came from.
 */
#include "services/village/buildings.h"

namespace brivo {

std::string buildingId(BuildingKey key) {
    // Must follow the order of `BuildingKey`, whose value is the index: GoldMine is 1 and gives
    // "gold_mine".
    constexpr std::array IDS{"gold_box", "gold_mine", "badge", "alliance",
                             "scroll",   "gem_box",   "crown", "lucky_star"};
    return IDS[static_cast<std::size_t>(key)];
}

std::optional<BuildingKey> readBuildingKey(const Json& id) {
    for (const BuildingKey key : BUILDING_KEYS) {
        if (id.text() == buildingId(key)) return key;
    }
    return std::nullopt;
}

Buildings Buildings::fromJson(const Json& stored) {
    Buildings buildings;
    for (const BuildingKey key : BUILDING_KEYS) {
        const Json building = stored["building"][buildingId(key)];
        buildings.readLevel(key, building["level"], building["effect"]);
    }
    // Stored times are already end times, so the base is 0.
    buildings.readUpgrades(stored["upgrading"], "time", 0);
    return buildings;
}

Json Buildings::toJson() const {
    Json::Members levels;
    for (const BuildingKey key : BUILDING_KEYS) {
        const auto [level, effect] = (*this)[key];
        levels.emplace_back(buildingId(key), Json::object({{"level", level}, {"effect", effect}}));
    }
    std::vector<Json> upgrades;
    for (const auto& [name, time] : upgrading_) {
        upgrades.push_back(Json::object({{"name", buildingId(name)}, {"time", time}}));
    }
    return Json::object({{"building", Json::object(levels)}, {"upgrading", Json::list(upgrades)}});
}

const BuildingLevel& Buildings::operator[](BuildingKey key) const {
    return levels_[static_cast<std::size_t>(key)];
}

bool Buildings::update(const Json& info, EpochSeconds now) {
    for (const BuildingKey key : BUILDING_KEYS) {
        readLevel(key, info[buildingId(key) + "_level"], info[buildingId(key) + "_effect"]);
    }
    const Json upgrades = info["upgrading_buildings"];
    // A missing list leaves the known upgrades alone, whereas an empty one clears them and still
    // returns true.
    if (upgrades.isNothing()) return false;
    // The server sends the seconds left: 60 received at 1000 is kept as 1060.
    readUpgrades(upgrades, "time_left", now);
    return true;
}

void Buildings::readLevel(BuildingKey key, const Json& level, const Json& effect) {
    const auto number = level.integer(0);
    const auto amount = effect.amount();
    // Level and effect are replaced together or not at all, so a half-readable building keeps its
    // old pair.
    if (number && amount) levels_[static_cast<std::size_t>(key)] = {*number, *amount};
}

void Buildings::readUpgrades(const Json& list, std::string_view timeKey, EpochSeconds timeBase) {
    upgrading_.clear();
    for (const Json& entry : list.items()) {
        const auto name = readBuildingKey(entry["name"]);
        const auto time = entry[timeKey].integer();
        // An entry with an unknown name or unreadable time is dropped, and the others still count.
        if (name && time) upgrading_.push_back({*name, timeBase + *time});
    }
}

}  // namespace brivo
