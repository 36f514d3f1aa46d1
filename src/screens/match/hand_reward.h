#pragma once

#include "mahjong/settlement.h"

namespace brivo {

struct Game;

/// Pays for the ad that the player has watched after a hand: a win once more, or half a loss back.
void payHandReward(const Game& game, const ScoringResult& result);

}  // namespace brivo
