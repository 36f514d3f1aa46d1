#pragma once

#include "mahjong/seat.h"
#include "screens/match/table/tile_row.h"

namespace brivo {

/// A seat's tiles as they are to be drawn.
struct SeatRows {
    PlacedTiles discardSpot;
    PlacedTiles flowers;
    /// The kongs, three tiles each, then the pungs and the chows.
    PlacedTiles melds;
    /// The fourth tile of each kong.
    PlacedTiles kongTops;
    PlacedTiles freeRow;
    PlacedTiles drawSpot;
};

/// With `isRevealed`, every tile lies face up.
SeatRows layOutSeat(SeatName name, const Seat& seat, bool isRevealed);

}  // namespace brivo
