#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "local_server/account.h"

namespace brivo {

/// What one building costs and gives at each of its levels.
struct BuildingPlan {
    struct Level {
        int number;
        double effect;
        /// The upgrade to this level: its coins, its time, and the diamonds that cut it short.
        double cost;
        std::int64_t seconds;
        std::int64_t speedUpCost;
    };

    std::string key;
    /// The player level from which it can be upgraded.
    int openLevel;
    /// The coins for level 2. Every two levels cost ten times more, as each stage pays.
    double firstCost;
    /// From level 1 to the highest.
    std::vector<double> effects;

    int maxLevel() const { return static_cast<int>(effects.size()); }
    int levelIn(const Account::Village& village) const;

    /// The level that lies `steps` above the village's, or the highest where there is none.
    Level ahead(const Account::Village& village, int steps) const;
};

std::span<const BuildingPlan> buildingPlans();

/// Null when no building has this key.
const BuildingPlan* findBuildingPlan(const std::string& key);

/// The present effect of a building that exists.
double effectIn(const Account::Village& village, const std::string& key);

}  // namespace brivo
