#pragma once

#include "mahjong/bid.h"
#include "mahjong/seat_tiles.h"

namespace brivo {

/// A computer seat's answer to an offer: a win, else a ready hand, a kong, a pung or a chow, the
/// first listed of its kind. It never declines.
BidChoice decideBid(const Offer& offer);

/// A computer seat's discard: an isolated tile, the drawn one first and then the highest, or else
/// the lowest tile that it may discard.
Tile chooseAiDiscard(const SeatTiles& tiles);

}  // namespace brivo
