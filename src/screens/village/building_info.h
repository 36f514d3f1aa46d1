#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "services/village/buildings.h"

namespace brivo {

/// One level of a building and what it takes to get there.
struct UpgradeTerms {
    double effect = 0;
    double coins = 0;
    std::int64_t seconds = 0;
    double speedUpDiamonds = 0;
};

struct BuildingFacts {
    bool isAtTopLevel() const { return level >= maxLevel; }

    /// The player level from which it can be used.
    std::int64_t openLevel = 0;
    std::int64_t level = 0;
    std::int64_t maxLevel = 0;
    double effect = 0;
    UpgradeTerms next;
};

enum class BuildingAccess { Unlocked, NextToUnlock, Locked };

/// The village as one answer of the server describes it.
class BuildingInfo {
public:
    /// Nothing when any part of `info` is missing or unsound.
    static std::optional<BuildingInfo> read(const Json& info, EpochSeconds now);

    const BuildingFacts& operator[](BuildingKey key) const;
    BuildingAccess access(BuildingKey key, int playerLevel) const;

    /// An upgrade is listed until it is completed, also when its time is over.
    std::optional<EpochSeconds> getUpgradeEndTime(BuildingKey key) const;
    bool hasUpgrades() const { return !upgrading_.empty(); }
    bool canStartUpgrade() const { return upgrading_.size() < MOST_UPGRADES; }

private:
    static constexpr std::size_t MOST_UPGRADES = 2;

    std::optional<BuildingKey> findNextUnlockBuilding(int playerLevel) const;

    std::vector<BuildingFacts> buildings_;
    std::vector<RunningUpgrade> upgrading_;
};

inline std::int64_t secondsUntil(EpochSeconds endTime, EpochSeconds now) {
    return std::max<std::int64_t>(0, endTime - now);
}

}  // namespace brivo
