#pragma once

#include "core/event.h"
#include "mahjong/bid.h"
#include "mahjong/score_bundle.h"

namespace brivo {

/// What a seat calls out: a meld, or a flower that it replaces.
enum class SeatAction { Chow, Pung, Kong, Replace };

struct Draw {
    SeatName seat;
    Tile tile;
    /// The lucky pre-deal was asked for before this draw.
    bool isLucky;
};

/// All that a table reports. A handler may call the table, but must not destroy it.
struct TableEvents {
    /// Something at the seat looks different: a row, a spot, the restriction, the ready-hand hint.
    Event<SeatName> onSeatChanged;

    /// The seat has drawn, has been made an offer, or has been handed an added kong.
    Event<SeatName> onTurnChanged;

    /// A tile has left the wall for a draw spot.
    Event<const Draw&> onDrawing;

    /// The seat has let go of a tile, which reaches its discard spot a moment later.
    Event<SeatName, Tile> onDiscardChosen;

    /// Nobody has claimed the seat's discard, and it has joined the pond.
    Event<SeatName, Tile> onDiscardTile;

    /// A seat that is no computer must answer, through Table::choseBid.
    Event<const Offer&> onBidding;

    /// Any seat has answered its offer. Comes before the answer is carried out.
    Event<SeatName, const BidChoice&> onChoseBid;

    Event<SeatName, SeatAction> onAction;

    /// The hand is over and every tile turns face up: after onWinning, or before onTied.
    Event<> onOpening;

    /// Exactly one of these two ends a hand.
    Event<const Win&> onWinning;
    Event<> onTied;
};

}  // namespace brivo
