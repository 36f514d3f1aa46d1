/*
 * Steps a game from hand to hand and reads the banker and the game's end from the resulting
 * counters.
 */
#include "mahjong/round_data.h"

#include <algorithm>

namespace brivo {
namespace {

constexpr int LAST_WIND = 4;

}  // namespace

void RoundData::advance() {
    if (isBankerWinning || isTied) {
        ++extension;
    } else {
        extension = 0;
        if (round == LAST_WIND) ++wind;
        // Round 4 wraps to 4 % 4 + 1 = 1, once the line above has moved the wind on.
        round = round % LAST_WIND + 1;
    }
    isTied = false;
    isBankerWinning = false;
}

bool RoundData::isGameOver() const {
    return wind > LAST_WIND;
}

SeatName RoundData::banker(const PerSeat<int>& windOrder) const {
    return SEAT_NAMES.at(std::ranges::find(windOrder, round) - windOrder.begin());
}

}  // namespace brivo
