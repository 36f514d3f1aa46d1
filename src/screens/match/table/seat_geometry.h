#pragma once

#include "core/seat_name.h"
#include "platform/display/geometry.h"

namespace brivo {

/// Where things lie at one seat, from the centre of its area and before the table scales it.
struct SeatGeometry {
    Size area;
    /// From one tile of a row to the next, which is rightwards as the seat's player sees it.
    Point step;

    /// The top left corners of the first tiles.
    Point hand;
    Point flowerRow;
    Point drawSpot;
    Point discardSpot;
    /// How far the fourth tile of a kong lies above the second.
    double kongRaise;

    Point rack;
    Size rackSize;
    double rackRotation = 0;
    bool isRackMirrored = false;

    double markSide;
    Point bankerMark;
    /// From the banker's mark to that of a ready hand.
    Point toListeningHint;
};

const SeatGeometry& seatGeometry(SeatName seat);

}  // namespace brivo
