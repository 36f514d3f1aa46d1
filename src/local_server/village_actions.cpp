/*
 * Runs building upgrades in two steps: starting one stores its end time under the building's key,
 * and completing it raises the level and removes the entry. Speeding up only sets that end time to
 * 0. These three calls make their refusals before they change anything, and answer with the full
 * building info, which also carries the vault's fields. Levels, costs and times come from the
 * building plans.
 */
#include "local_server/village_actions.h"

#include <algorithm>

#include "local_server/building_plans.h"
#include "local_server/vault_actions.h"

namespace brivo {
namespace {

using nlohmann::json;

// The prefix makes the keys, such as `gold_box_next_level_effect` for the effect of the next
// level.
void describeLevel(json& info, const std::string& prefix, const BuildingPlan::Level& level) {
    info[prefix] = level.number;
    info[prefix + "_effect"] = level.effect;
    info[prefix + "_building_cost"] = level.cost;
    info[prefix + "_building_time"] = level.seconds;
    info[prefix + "_speed_up_cost"] = level.speedUpCost;
}

void describeBuilding(json& info, const BuildingPlan& plan, const Account::Village& village) {
    info[plan.key + "_open_level"] = plan.openLevel;
    info[plan.key + "_max_level"] = plan.maxLevel();
    info[plan.key + "_level"] = plan.levelIn(village);
    info[plan.key + "_effect"] = effectIn(village, plan.key);
    describeLevel(info, plan.key + "_next_level", plan.ahead(village, 1));
    describeLevel(info, plan.key + "_next_next_level", plan.ahead(village, 2));
}

const BuildingPlan& chosenBuilding(const Call& call) {
    const BuildingPlan* plan = findBuildingPlan(textField(call.payload, "building"));
    if (!plan) call.refuse(1, "There is no such building");
    // Relies on refuse not returning, since a null plan would be dereferenced here.
    return *plan;
}

// Gives a reference into the map, so assigning to it changes the stored end time. It must not be
// used once the entry is erased.
EpochSeconds& endOfUpgrade(Account& account, const BuildingPlan& plan, const Call& call) {
    const auto upgrade = account.village.upgrades.find(plan.key);
    if (upgrade == account.village.upgrades.end()) call.refuse(1, "It is not being upgraded");
    return upgrade->second;
}

}  // namespace

void shortenOverlongUpgrades(Account::Village& village, EpochSeconds now) {
    for (const BuildingPlan& plan : buildingPlans()) {
        const auto upgrade = village.upgrades.find(plan.key);
        if (upgrade == village.upgrades.end()) continue;
        // With `now` at 1000 and 600 seconds for the next level, an end at 5000 becomes 1600,
        // while 1200 or 0 stays.
        upgrade->second = std::min(upgrade->second, now + plan.ahead(village, 1).seconds);
    }
}

void restoreVillage(Account::Village& village, const json& cache) {
    const json& upgrading = fieldOf(cache, "upgrading");
    for (const BuildingPlan& plan : buildingPlans()) {
        const json& building = fieldOf(fieldOf(cache, "building"), plan.key);
        if (fieldOf(building, "level").is_number()) {
            // The higher level wins, so an old cache cannot lower a building.
            village.levels[plan.key] =
                std::max(plan.levelIn(village), integerField(building, "level"));
        }
        const auto isThis = [&](const json& entry) { return fieldOf(entry, "name") == plan.key; };
        // It is paid for; the rest of its waiting is forgiven.
        if (std::any_of(upgrading.begin(), upgrading.end(), isThis)) village.upgrades[plan.key] = 0;
    }
}

json buildingGetInfo(Account& account, const Call& call) {
    json info = vaultInfo(account, call.now);
    for (const BuildingPlan& plan : buildingPlans()) describeBuilding(info, plan, account.village);
    // An explicit array, so that without upgrades the answer holds an empty list and not null.
    json& upgrading = info["upgrading_buildings"] = json::array();
    for (const auto& [key, end] : account.village.upgrades) {
        upgrading.push_back({{"name", key}, {"time_left", std::max(end, call.now) - call.now}});
    }
    return {{"building_info", info}};
}

json buildingUpgrade(Account& account, const Call& call) {
    Account::Village& village = account.village;
    const BuildingPlan& plan = chosenBuilding(call);
    if (account.level < plan.openLevel) call.refuse(1, "The building is locked");
    if (plan.levelIn(village) == plan.maxLevel()) call.refuse(1, "It is at its highest level");
    if (village.upgrades.contains(plan.key)) call.refuse(2, "It is being upgraded already");
    const std::size_t builders = textField(call.payload, "type") == "vip" ? 2 : 1;
    // An ended upgrade still fills its place until it is completed, because only
    // buildingFinishUpgrade removes the entry. With one entry present, a "vip" request passes and
    // any other is refused.
    if (village.upgrades.size() >= builders) call.refuse(2, "Other upgrades must end first");

    // The level itself stays as it is until buildingFinishUpgrade.
    village.upgrades[plan.key] = call.now + plan.ahead(village, 1).seconds;
    return buildingGetInfo(account, call);
}

json buildingSpeedUp(Account& account, const Call& call) {
    EpochSeconds& end = endOfUpgrade(account, chosenBuilding(call), call);
    if (end <= call.now) call.refuse(2, "The upgrade has ended already");
    end = 0;  // over, wherever the clock is set later
    return buildingGetInfo(account, call);
}

json buildingFinishUpgrade(Account& account, const Call& call) {
    const BuildingPlan& plan = chosenBuilding(call);
    // An end equal to `now` counts as over, here and in buildingSpeedUp.
    if (endOfUpgrade(account, plan, call) > call.now) call.refuse(1, "The upgrade has not ended");
    account.village.levels[plan.key] = plan.ahead(account.village, 1).number;
    account.village.upgrades.erase(plan.key);
    return buildingGetInfo(account, call);
}

}  // namespace brivo
