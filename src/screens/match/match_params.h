#pragma once

#include "mahjong/round_data.h"
#include "mahjong/settlement.h"

// What the scenes of a match hand to each other. The game's RoundData travels with the player.

namespace brivo {

/// For the hand router, where none means a new game, and for the table.
struct HandParams {
    RoundData roundData;
};

struct DiceRollParams {
    RoundData roundData;
    /// The seat winds are rolled before the deal order.
    bool decideBanker = false;
};

struct HandResultParams {
    ScoringResult scoringResult;
    /// The player has watched the ad of the end-of-hand prompt.
    bool shouldReward = false;
};

struct FinalSettlementParams {
    PerSeat<ExpValue> score;
    /// The player's coins when the game began.
    ExpValue playerMoneyBefore;
};

}  // namespace brivo
