#pragma once

#include "core/seat_name.h"

namespace brivo {

/// The seat winds, 1-4, that a game's first roll gives. The sum is counted round from the player.
PerSeat<int> windOrderFromRoll(int diceSum);

/// The deal orders, 1-4, that a hand's roll gives. The sum is counted round from the banker.
PerSeat<int> dealOrderFromRoll(SeatName banker, int diceSum);

}  // namespace brivo
