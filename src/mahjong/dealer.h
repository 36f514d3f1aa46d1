#pragma once

#include <vector>

#include "mahjong/board.h"

namespace brivo {

class Seat;

/// The referee of claims. It finds out who could use a discard or the tile of an added kong, and
/// hands the tile to those seats one at a time, best claim first, and at last back to its owner.
class Dealer {
public:
    Dealer(Board& board, PerSeat<Seat>& seats) : board_(board), seats_(seats) {}

    /// Opens the claim phase on a discard.
    void discardClaim(SeatName discarder, Tile tile);

    /// Opens the robbing phase on the tile that a seat adds to its pung.
    void pungkongClaim(SeatName konger, Tile tile);

    /// Serves the next claimant, when the one before has passed or declined.
    void serveNext();

private:
    void openPhase(OfferKind kind, SeatName owner, Tile tile);
    MeldAnalysis optionsOf(SeatName seat, Tile tile) const;
    void handOver();

    Board& board_;
    PerSeat<Seat>& seats_;
    OfferKind kind_ = OfferKind::Discard;
    SeatName owner_ = SeatName::B;
    /// The claims not yet served, in turn order from the owner.
    std::vector<Offer> claims_;
};

}  // namespace brivo
