#pragma once

#include "core/exp_value.h"
#include "core/seat_name.h"

namespace brivo {

/// The state of one game, carried from hand to hand.
struct RoundData {
    /// The seat winds have been rolled.
    bool isBankerDecided = false;
    /// The prevailing wind, 1-4 for 東南西北; 5 once the game is over.
    int wind = 1;
    /// The hand within the wind, 1-4. The seat of this wind is the banker.
    int round = 1;
    /// The last hand was drawn.
    bool isTied = false;
    /// The banker won the last hand.
    bool isBankerWinning = false;
    /// How often in a row the banker has kept the deal.
    int extension = 0;
    /// The coins won or lost in this game.
    PerSeat<ExpValue> score;
    /// The player's coins when the first hand began. Coins gained beside the hands, such as
    /// rewards, are not in `score`, so they cannot be told from the current coins afterwards.
    ExpValue playerMoneyBefore;

    /// Moves on from a finished hand: the banker keeps the deal after a win or a drawn hand, and
    /// otherwise passes it.
    void advance();

    bool isGameOver() const;

    /// The banker of this hand, among seats of the winds `windOrder`.
    SeatName banker(const PerSeat<int>& windOrder) const;
};

}  // namespace brivo
