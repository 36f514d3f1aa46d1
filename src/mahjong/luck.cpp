/*
 * Turns the player's recent win rate into draw chances for both sides. The stake level sets two
 * bounds: at or below the lower one the player gets the lucky chances, at or above the upper one
 * the computers do. The lucky star can also favour the player, so both sides may be lucky at once.
 */
#include "mahjong/luck.h"

#include <algorithm>
#include <cmath>

#include "core/stake_level.h"

namespace brivo {
namespace {

struct Chances {
    double withoutWaits;
    double withWaits;
};

constexpr Chances PLAYER_NORMAL = {0, 0};
constexpr Chances PLAYER_LUCKY = {0.5, 0};
constexpr Chances COMPUTER_NORMAL = {0.3, 0};
constexpr Chances COMPUTER_LUCKY = {1, 0.05};

constexpr std::size_t HANDS_COUNTED = 20;

/// Hands that have not been played yet count as not won.
double winRate(std::span<const ExpValue> gains) {
    const auto wins = std::ranges::count_if(gains.last(std::min(gains.size(), HANDS_COUNTED)),
                                            [](const ExpValue& gain) { return gain > 0; });
    // Three wins in five hands give 3 / 20 = 0.15, not 0.6.
    return static_cast<double>(wins) / HANDS_COUNTED;
}

}  // namespace

void Luck::applyTo(Globals& globals) const {
    globals.MY_PROB = myProb;
    globals.MY_FINAL_PROB = myFinalProb;
    globals.AI_PROB = aiProb;
    globals.AI_FINAL_PROB = aiFinalProb;
}

Luck computeLuck(std::string_view stakeKey, std::span<const ExpValue> recentGains, double luckyStar,
                 Random& random) {
    // A rate often lands right on a bound, so the order of these operations decides such cases.
    const double level = stakeNumber(stakeKey).value_or(1);
    const double tier = std::floor((level - 1) / 5);
    // Level 1 gives hi 1, lo 0.5 and damp 0.5, which halves the computers' chances; level 6 gives
    // 0.9, 0.4 and 0.
    const double hi = 1 - 0.05 * (level - 1) + 0.25 * tier - std::min(0.5, 0.1 * tier);
    const double lo = std::max(0.0, hi - 0.5);
    const double damp = std::max(0.0, 0.6 - level / 10);
    const double star = luckyStar / 100;
    const double rate = winRate(recentGains);

    // A random number is drawn only when the rate has not decided and the star is not 0.
    const bool isPlayerLucky = rate <= lo || (star != 0 && random.real() <= star);
    const Chances player = isPlayerLucky ? PLAYER_LUCKY : PLAYER_NORMAL;
    const Chances computer = rate >= hi ? COMPUTER_LUCKY : COMPUTER_NORMAL;
    return {.myProb = player.withoutWaits,
            .myFinalProb = player.withWaits,
            .aiProb = computer.withoutWaits * (1 - damp),
            .aiFinalProb = computer.withWaits * (1 - damp)};
}

}  // namespace brivo
