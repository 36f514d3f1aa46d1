#pragma once

#include <string>

#include "core/exp_value.h"
#include "core/seat_name.h"
#include "core/stake_level.h"

namespace brivo {

class MjPlayerInfo;
class Random;
struct Globals;

/// Who sits in a seat. The bottom seat's name and coins are those of the player record.
class SeatRecord {
public:
    SeatName seat() const { return seat_; }
    /// 1 to 4 for B, R, T and L.
    int seatOrder() const { return static_cast<int>(seat_) + 1; }
    /// 1 to 4 for 東, 南, 西 and 北.
    int windOrder() const { return windOrder_; }
    int dealOrder() const { return dealOrder_; }
    void setDealOrder(int order) { dealOrder_ = order; }

    const std::string& name() const;
    ExpValue money() const;
    void setMoney(const ExpValue& amount);

private:
    friend class GameManager;

    SeatName seat_ = SeatName::B;
    int windOrder_ = 1;
    int dealOrder_ = 1;
    /// Null in a computer's seat.
    MjPlayerInfo* player_ = nullptr;
    std::string name_;
    /// Below every stage's minimum, so that the first hand stakes the seat.
    ExpValue money_ = -1;
};

/// The four seats. They last for the run, so the computers keep name and coins from game to game.
class GameManager {
public:
    GameManager(const Globals& globals, Random& random, MjPlayerInfo& player);

    SeatRecord& getPlayerBySeatName(SeatName seat) { return seats_[seat]; }
    SeatRecord& getPlayerByWindOrder(int wind) { return seats_[seatByWind_.at(wind - 1)]; }
    void setPlayerToWindOrder(SeatName seat, int wind);

    /// Puts a newcomer with a fresh stake into each computer seat that is below the minimum.
    void allocate_AI(const ScoreBound& bound = {});

private:
    const Globals& globals_;
    Random& random_;
    PerSeat<SeatRecord> seats_;
    std::array<SeatName, 4> seatByWind_{};
};

}  // namespace brivo
