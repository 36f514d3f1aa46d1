#pragma once

#include "mahjong/luck.h"
#include "mahjong/settlement.h"

// Where a hand meets the player record and the seats' coins.

namespace brivo {

struct Game;

/// The luck that the battle history and the village give the next hand.
Luck luckOfNextHand(const Game& game);

/// Moves the coins of a won hand and writes it into the player record.
ScoringResult bookWonHand(const Game& game, const Win& win, const RoundData& roundData);

/// Writes a hand that nobody has won into the player record.
void bookDrawnHand(const Game& game);

}  // namespace brivo
