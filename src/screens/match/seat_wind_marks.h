#pragma once

#include "core/seat_name.h"
#include "platform/display/group.h"

namespace brivo {

/// The four plaques that tell each seat its wind, and the mark beside the first banker's.
class SeatWindMarks {
public:
    SeatWindMarks() = default;
    explicit SeatWindMarks(const Group& parent);

    /// Each from its own edge, in the order of play. `onArrived` is called with the last wind, and
    /// the banker's mark follows it.
    void slideIn(const PerSeat<int>& windOrder, const Callback& onArrived) const;
    /// The winds leave; the banker's mark stays.
    void slideOut() const;
    void hide() const;

private:
    struct Marks {
        /// Its origin is where the wind comes to rest.
        Group place;
        Image wind;
        Image banker;
    };

    /// The way from a seat's place to beyond its edge of the screen.
    Point offScreen(SeatName seat) const;

    PerSeat<Marks> marks_;
};

}  // namespace brivo
