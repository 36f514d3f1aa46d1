#pragma once

#include "screens/match/table/discard_ui.h"
#include "screens/match/table/seat_ui.h"

namespace brivo {

/// The pond and the four seats, fitted to the screen. They follow the rules' table by themselves.
class TableUi {
public:
    TableUi(const Group& parent, const Globals& globals, Table& table);

    const Group& pondView() const { return pond_.view(); }
    const Group& seatView(SeatName seat) const { return seats_[seat].view(); }

private:
    void follow(TableEvents& events);
    void arrange(const Rect& screen) const;
    /// Puts the `anchor` of the seat's area on `point`, and answers the size that it then has.
    Size place(SeatName seat, double scale, Anchor anchor, Point point) const;

    Group view_;
    DiscardUi pond_;
    PerSeat<SeatUi> seats_;
};

}  // namespace brivo
