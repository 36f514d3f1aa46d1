#pragma once

#include <span>
#include <string_view>

#include "core/exp_value.h"
#include "core/globals.h"
#include "core/random.h"

namespace brivo {

/// The chances per draw of the lucky pre-deal, without waits and ("final") with waits.
struct Luck {
    double myProb = 0;
    double myFinalProb = 0;
    double aiProb = 0;
    double aiFinalProb = 0;

    /// Makes these the chances of the tables built from now on.
    void applyTo(Globals& globals) const;
};

/// The chances for the next hand: luck helps a player who has been losing, and the computers
/// against one who has been winning.
/// `recentGains` are the player's gains in the battle history, oldest first, zero for a drawn hand.
/// `luckyStar` is the effect of that building, in percent.
Luck computeLuck(std::string_view stakeKey, std::span<const ExpValue> recentGains, double luckyStar,
                 Random& random);

}  // namespace brivo
