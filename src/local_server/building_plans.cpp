#include "local_server/building_plans.h"

#include <algorithm>

namespace brivo {
namespace {

// Experience starts at a point or two a hand, so the scroll is open at once: with it a building
// opens every ten hands or so, and the last within the first evening.
const BuildingPlan PLANS[] = {
    {"gold_box", 1, 2'000, {5e3, 15e3, 5e4, 15e4, 5e5, 15e5, 5e6, 15e6, 5e7, 15e7, 5e8, 15e8}},
    {"gold_mine", 1, 4'000, {2e3, 6e3, 2e4, 6e4, 2e5, 6e5, 2e6, 6e6, 2e7, 6e7, 2e8, 6e8}},
    {"badge", 2, 5'000, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60}},
    {"alliance", 4, 10'000, {2, 3, 4, 5, 6, 7, 8}},
    {"scroll", 1, 3'000, {1, 2, 3, 5, 8, 12, 20, 30, 50, 80, 120, 200}},
    {"gem_box", 7, 5'000, {1, 2, 3, 5, 10}},
    {"crown", 10, 20'000, {200, 250, 300, 350, 400, 450, 500, 550, 600, 700}},
    {"lucky_star", 15, 50'000, {0, 3, 6, 9, 12, 15, 18, 21, 25, 30}},
};

struct Effort {
    double costFactor;
    std::int64_t seconds;
};

/// What it takes to reach level 1, level 2, and so on.
constexpr Effort EFFORTS[] = {
    {0, 0},
    {1, 30},
    {3, 2 * MINUTE},
    {10, 4 * MINUTE},
    {30, 8 * MINUTE},
    {100, 15 * MINUTE},
    {300, 30 * MINUTE},
    {1e3, HOUR},
    {3e3, 2 * HOUR},
    {1e4, 4 * HOUR},
    {3e4, 8 * HOUR},
    {1e5, 12 * HOUR},
};

constexpr std::int64_t SECONDS_PER_DIAMOND = 5 * MINUTE;

}  // namespace

int BuildingPlan::levelIn(const Account::Village& village) const {
    const auto found = village.levels.find(key);
    return found == village.levels.end() ? 1 : std::clamp(found->second, 1, maxLevel());
}

BuildingPlan::Level BuildingPlan::ahead(const Account::Village& village, int steps) const {
    const int number = std::min(levelIn(village) + steps, maxLevel());
    const Effort& effort = EFFORTS[number - 1];
    return {.number = number,
            .effect = effects[number - 1],
            .cost = firstCost * effort.costFactor,
            .seconds = effort.seconds,
            .speedUpCost = (effort.seconds + SECONDS_PER_DIAMOND - 1) / SECONDS_PER_DIAMOND};
}

std::span<const BuildingPlan> buildingPlans() {
    return PLANS;
}

const BuildingPlan* findBuildingPlan(const std::string& key) {
    const auto* found = std::ranges::find(PLANS, key, &BuildingPlan::key);
    return found == std::end(PLANS) ? nullptr : found;
}

double effectIn(const Account::Village& village, const std::string& key) {
    return findBuildingPlan(key)->ahead(village, 0).effect;
}

}  // namespace brivo
