#pragma once

#include <optional>
#include <vector>

#include "core/seat_name.h"
#include "mahjong/meld_manager.h"

namespace brivo {

enum class BidAction { Chow, Pung, Kong, Win, Listening, Cancel };

/// A seat's answer to an offer.
struct BidChoice {
    BidAction action = BidAction::Cancel;
    /// The meld as it will lie: a chow with the claimed tile between the other two, a pung's code
    /// three times, a kong's four times. Empty for the other actions.
    Tiles data = {};

    static BidChoice chow(const Run& run, Tile claimed);
    static BidChoice pung(Tile tile);
    static BidChoice kong(Tile tile);

    bool operator==(const BidChoice&) const = default;
};

enum class OfferKind {
    OwnDraw,    ///< a win or a kong with the seat's drawn tile
    Discard,    ///< a claim on another seat's discard
    Robbing,    ///< a win on the tile that another seat adds to its pung
    ReadyHand,  ///< the declaration of a ready hand, after the seat's discard
};

/// A decision put to a seat. The table stands still until it is answered.
struct Offer {
    SeatName seat = SeatName::B;
    OfferKind kind = OfferKind::OwnDraw;
    /// The tile on offer and what can be done with it. Empty for a ready hand.
    MeldAnalysis result = {};
    /// The seat whose tile is on offer, unless it is the seat's own.
    std::optional<SeatName> from = {};

    /// Every legal answer: the chows, the pung, the kongs, the win or the ready hand, and cancel.
    std::vector<BidChoice> choices() const;
};

}  // namespace brivo
