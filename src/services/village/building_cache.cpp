#include "services/village/building_cache.h"

#include <algorithm>

#include "services/player/mj_player_info.h"
#include "ui/context.h"

namespace brivo {

BuildingCache::BuildingCache(const Context& context, MjPlayerInfo& player)
    : context_(context),
      player_(player),
      installs_(player.onInstall.listen([this] { watchUpgrades(); })) {}

void BuildingCache::cacheBuildingInfo(const Json& info) {
    if (info.isNothing()) return;
    Buildings buildings = cached();
    const bool listsUpgrades = buildings.update(info, context_.scheduler.now());
    player_.updateBuildingCache(buildings);
    // Without a list the upgrades are those already watched, and an ended watch stays ended.
    if (listsUpgrades) watchUpgrades();
}

bool BuildingCache::hasBuildingDone() const {
    return std::ranges::any_of(getUpgradingBuildings(), [this](const RunningUpgrade& upgrade) {
        return upgrade.time <= context_.scheduler.now();
    });
}

Buildings BuildingCache::cached() const {
    return player_.getData().info.buildingCache.value_or(Buildings{});
}

void BuildingCache::watchUpgrades() {
    renewTimer_ = {};
    const auto upgrades = getUpgradingBuildings();
    if (upgrades.empty()) return;

    // It looks at the clock each second, since a sleeping device stops timers but not the clock.
    const EpochSeconds renewTime = std::ranges::max(upgrades, {}, &RunningUpgrade::time).time;
    renewTimer_ = context_.scheduler.every(1s, [this, renewTime] {
        if (context_.scheduler.now() < renewTime) return;
        renewTimer_.dispose();
        context_.events.info_changed.emit();
    });
}

}  // namespace brivo
