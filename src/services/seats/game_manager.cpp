/*
 * Sets up the four seats with names, winds and coins, and refills computer seats that run low. The
 * seat with a `player_` passes name and coins through to the player record, while the others use
 * their own fields.
 */
#include "services/seats/game_manager.h"

#include "core/globals.h"
#include "core/random.h"
#include "services/player/mj_player_info.h"
#include "services/seats/nicknames.h"

namespace brivo {
namespace {

constexpr int NICKNAMES_IN_USE = 72;

}  // namespace

const std::string& SeatRecord::name() const {
    return player_ ? player_->getName() : name_;
}

ExpValue SeatRecord::money() const {
    return player_ ? player_->getMoney() : money_;
}

void SeatRecord::setMoney(const ExpValue& amount) {
    if (player_) return player_->setMoney(amount);
    money_ = amount;
}

GameManager::GameManager(const Globals& globals, Random& random, MjPlayerInfo& player)
    : globals_(globals), random_(random) {
    int wind = random.between(1, 4);
    for (const SeatName seat : SEAT_NAMES) {
        SeatRecord& record = seats_[seat];
        record.seat_ = seat;
        record.dealOrder_ = record.seatOrder();
        record.name_ = std::string("電腦") + seatLetter(seat);
        setPlayerToWindOrder(seat, wind);
        // Winds follow the seats in a circle: a start of 3 gives 3, 4, 1, 2, so each wind is dealt
        // out once.
        wind = wind % 4 + 1;
    }
    seats_[SeatName::B].player_ = &player;
}

void GameManager::setPlayerToWindOrder(SeatName seat, int wind) {
    // Only this seat and this wind are updated, so a new arrangement must assign all four. A wind
    // outside 1 to 4 makes at() throw before anything changes.
    seatByWind_.at(wind - 1) = seat;
    seats_[seat].windOrder_ = wind;
}

void GameManager::allocate_AI(const ScoreBound& bound) {
    for (SeatRecord& record : seats_) {
        // Coins exactly at the minimum are enough to stay.
        if (record.player_ || record.money_ >= bound.min) continue;
        record.name_ = COMPUTER_NICKNAMES[random_.between(0, NICKNAMES_IN_USE - 1)];
        record.money_ = globals_.AI_BEGIN_SCORE;
    }
}

}  // namespace brivo
