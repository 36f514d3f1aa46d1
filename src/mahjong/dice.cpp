#include "mahjong/dice.h"

namespace brivo {
namespace {

/// Counts `sum` seats with `start` as the first, and numbers all four from the one reached.
PerSeat<int> countRound(SeatName start, int sum) {
    const SeatName first = seatAfter(start, sum - 1);
    PerSeat<int> order{};
    for (int number = 1; number <= 4; ++number) order[seatAfter(first, number - 1)] = number;
    return order;
}

}  // namespace

PerSeat<int> windOrderFromRoll(int diceSum) {
    return countRound(SeatName::B, diceSum);
}

PerSeat<int> dealOrderFromRoll(SeatName banker, int diceSum) {
    return countRound(banker, diceSum);
}

}  // namespace brivo
