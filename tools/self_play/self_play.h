#pragma once

#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "mahjong/table.h"
#include "self_play/hand_record.h"

namespace brivo {

/// Plays game after game on virtual time, with random legal moves at the player's seat.
class SelfPlay {
public:
    explicit SelfPlay(std::uint64_t seed) : random_(seed) { startGame(seed); }

    /// Plays the next hand and checks it. Throws std::logic_error when a check fails.
    HandRecord playHand();

    /// Each game has a seed of its own, and a run started with it begins with that game.
    std::uint64_t gameSeed() const { return gameSeed_; }

    /// The number, from 1, of the latest hand within its game.
    int handNumber() const { return handNumber_; }

private:
    void startGame(std::uint64_t seed);
    int rollDice();
    void playOut(Table& table, HandRecord& hand);
    void moveForPlayer(Table& table);
    Tile pickDiscard(const SeatTiles& tiles);
    void settle(HandRecord& hand);

    VirtualScheduler scheduler_;
    Random random_;
    Globals globals_;

    std::uint64_t gameSeed_ = 0;
    int handNumber_ = 0;
    int level_ = 1;
    PerSeat<int> windOrder_{};
    SettlementTerms terms_;
    std::vector<ExpValue> playerGains_;
};

}  // namespace brivo
