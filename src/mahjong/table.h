#pragma once

#include <optional>

#include "mahjong/board.h"
#include "mahjong/dealer.h"
#include "mahjong/seat.h"

namespace brivo {

/// What one hand is built from. The first three must outlive the table.
struct TableSetup {
    Scheduler& scheduler;
    Random& random;
    /// The switches, the luck chances (read as the table is built) and the speed (read at each
    /// step).
    const Globals& globals;
    SeatName banker = SeatName::B;
    PerSeat<int> dealOrder = {{1, 2, 3, 4}};
    /// A stacked wall, from the bottom up. Without one, a wall is shuffled.
    std::optional<Tiles> wall;
};

/// One hand of mahjong. Building it deals the tiles; the banker's first draw follows on the
/// scheduler, so there is time to listen to the events. Destroying it abandons the hand.
class Table {
public:
    explicit Table(const TableSetup& setup);

    TableEvents& events() { return board_.events; }

    const Seat& seat(SeatName name) const { return seats_[name]; }
    const Wall& wall() const { return board_.wall; }

    /// The discards that nobody claimed, oldest first.
    const Tiles& pond() const { return board_.pond; }

    /// Once the hand is over, every tile shows its face and every move is refused.
    bool isOver() const { return board_.isOver(); }

    /// Absent while the hand goes on, and after a drawn hand.
    const std::optional<Win>& win() const { return board_.win(); }

    /// Discards a tile of the free row or the drawn tile. False, with nothing changed, unless
    /// Seat::canDiscard allows it.
    bool discard(SeatName name, Tile tile) { return seats_[name].discard(tile); }

    /// Answers the seat's offer. False, with nothing changed, unless it is one of Offer::choices.
    bool choseBid(SeatName name, const BidChoice& choice) { return seats_[name].choseBid(choice); }

    /// For the debug tile picker: lays `tile` on top of the wall. False for a code that is no tile,
    /// and once the hand is over.
    bool pickNextTile(Tile tile);

private:
    Seat buildSeat(SeatName name, const TableSetup& setup);

    Board board_;
    Dealer dealer_;
    PerSeat<Seat> seats_;
};

}  // namespace brivo
