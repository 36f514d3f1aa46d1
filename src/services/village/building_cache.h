#pragma once

#include "core/disposable.h"
#include "services/village/buildings.h"

namespace brivo {

class MjPlayerInfo;
struct Context;

/// The village as the server last described it. It is kept in the player record, so it is there
/// after a restart and goes with its account.
class BuildingCache {
public:
    BuildingCache(const Context& context, MjPlayerInfo& player);

    /// Takes a "building_info" as it arrived.
    void cacheBuildingInfo(const Json& info);

    double getBuildingEffect(BuildingKey key) const { return cached()[key].effect; }
    std::vector<RunningUpgrade> getUpgradingBuildings() const { return cached().upgrading(); }
    bool hasBuildingDone() const;

private:
    Buildings cached() const;
    /// Announces the moment at which the last running upgrade ends.
    void watchUpgrades();

    const Context& context_;
    MjPlayerInfo& player_;
    Disposable renewTimer_;
    Disposable installs_;
};

}  // namespace brivo
