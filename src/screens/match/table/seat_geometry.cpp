/*
 * Computes the layout of each seat from the size of its tiles and of the design, and keeps the
 * four results in one table. Offsets run from the centre of the area, with y growing downwards,
 * and tile positions are top left corners. That is why opposite seats do not have plainly negated
 * numbers: a mirrored position must also allow for the tile's own width or height.
 */
#include "screens/match/table/seat_geometry.h"

#include "screens/match/tile_ui.h"

// In each seat, w and h are the size of its area, and tw and th that of its tiles.

namespace brivo {
namespace {

// The flowers and the discard share a row 1.1 tile heights above the hand, from 0.05 to -1.05.
SeatGeometry bottomSeat() {
    const auto [tw, th] = tileSize(SeatName::B);
    const double w = DESIGN_SIZE.width;
    const double h = 2.4 * th;
    return {.area = {w, h},
            .step = {tw, 0},
            .hand = {-w / 2 + tw, 0.05 * th},
            .flowerRow = {-w / 2 + 1.5 * tw, -1.05 * th},
            .drawSpot = {w / 2 - 2 * tw, 0.05 * th},
            .discardSpot = {tw, -1.05 * th},
            .kongRaise = 0.18 * th,
            .rack = {0, 0.8 * th},
            .rackSize = {w, 0.8 * th},
            .markSide = th,
            .bankerMark = {0.2 * w, -0.25 * h},
            .toListeningHint = {th, 0}};
}

// The row climbs from near the lower end of the area. The drawn tile keeps to the hand's column: w
// / 2 - 1.05 * tw is 1.075 - 1.05, or 0.025 tile widths. The rack's size is given before its
// quarter turn, so its first number becomes the height on screen.
SeatGeometry rightSeat() {
    const auto [tw, th] = tileSize(SeatName::R);
    const double w = 2.15 * tw;
    const double h = DESIGN_SIZE.height;
    return {.area = {w, h},
            .step = {0, -th},
            .hand = {w / 2 - 1.05 * tw, h / 2 - 2 * th},
            .flowerRow = {-w / 2, h / 2 - 2.5 * th},
            .drawSpot = {0.025 * tw, -h / 2 + 0.4 * th},
            .discardSpot = {-w / 2, -2 * th},
            .kongRaise = 0.26 * th,
            .rack = {0.5 * tw, 0},
            .rackSize = {h, 1.2 * tw},
            .rackRotation = -90,
            .markSide = tw,
            .bankerMark = {-0.3 * w, -0.2 * h},
            .toListeningHint = {0, -tw}};
}

// The hand runs leftwards. Its first corner is two tiles from the right edge, which leaves a
// margin of one tile, as at the bottom seat.
SeatGeometry topSeat() {
    const auto [tw, th] = tileSize(SeatName::T);
    const double w = DESIGN_SIZE.width;
    const double h = 2.05 * th;
    return {.area = {w, h},
            .step = {-tw, 0},
            .hand = {w / 2 - 2 * tw, -th},
            .flowerRow = {w / 2 - 2.5 * tw, h / 2 - th},
            .drawSpot = {-w / 2 + tw, -th},
            .discardSpot = {-2 * tw, 0.05 * th},
            .kongRaise = 0.12 * th,
            .rack = {0, -0.2 * th},
            .rackSize = {w, 0.8 * th},
            .isRackMirrored = true,
            .markSide = th,
            .bankerMark = {-0.2 * w, 0.35 * h},
            .toListeningHint = {-th, 0}};
}

SeatGeometry leftSeat() {
    const auto [tw, th] = tileSize(SeatName::L);
    const double w = 2.15 * tw;
    const double h = DESIGN_SIZE.height;
    return {.area = {w, h},
            .step = {0, th},
            .hand = {-w / 2 + 0.05 * tw, -h / 2 + th},
            .flowerRow = {w / 2 - tw, -h / 2 + 1.5 * th},
            .drawSpot = {-w / 2 + 0.05 * tw, h / 2 - 3.25 * th},
            .discardSpot = {w / 2 - tw, th},
            .kongRaise = 0.26 * th,
            .rack = {-0.5 * tw, 0},
            .rackSize = {h, 1.2 * tw},
            .rackRotation = 90,
            .markSide = tw,
            .bankerMark = {0.3 * w, 0.2 * h},
            .toListeningHint = {0, tw}};
}

}  // namespace

const SeatGeometry& seatGeometry(SeatName seat) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The entries must follow the order of SeatName.
    static const PerSeat<SeatGeometry> GEOMETRY{
        {{bottomSeat(), rightSeat(), topSeat(), leftSeat()}}};
    return GEOMETRY[seat];
}

}  // namespace brivo
