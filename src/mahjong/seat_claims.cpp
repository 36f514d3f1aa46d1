// Offers made to a seat, and how it carries out its answers.

#include <algorithm>
#include <utility>

#include "mahjong/computer_play.h"
#include "mahjong/dealer.h"
#include "mahjong/seat.h"

namespace brivo {

MeldAnalysis Seat::meldingFeedback(Tile tile) const {
    MeldAnalysis result = meld_manager::computing(tiles_.freeRow, tile);
    if (isListening_) result.dropMelds();
    return result;
}

void Seat::considerClaim(Offer claim) {
    // A tile already passed on gets no offer; the dealer moves on, just as it does after a refused
    // claim.
    if (!hasPassedOn(claim.result.tile)) return bid(std::move(claim));
    dealer_.serveNext();
    if (claim.kind == OfferKind::Robbing) reportTurn();
}

void Seat::bid(Offer offer) {
    if (isAi_) {
        carryOut(offer, decideBid(offer));
    } else {
        // Handlers get their own copy, since one of them may answer on the spot.
        offer_ = offer;
        // offer_ has to be set before this, because choseBid refuses an answer while it is empty.
        board_.events.onBidding.emit(offer);
    }
    reportTurn();
}

bool Seat::choseBid(const BidChoice& choice) {
    if (!offer_ || std::ranges::count(offer_->choices(), choice) == 0) return false;
    // offer_ is emptied before the move is carried out, so that a new offer stored during the move
    // is not wiped out by a later reset.
    carryOut(*std::exchange(offer_, std::nullopt), choice);
    return true;
}

void Seat::carryOut(const Offer& offer, const BidChoice& choice) {
    board_.events.onChoseBid.emit(name_, choice);
    switch (choice.action) {
        case BidAction::Chow:
        case BidAction::Pung: return claimChowOrPung(offer, choice);
        case BidAction::Kong: return makeKong(offer, choice.data.front());
        case BidAction::Win: return winOn(offer);
        case BidAction::Listening: return declareReadyHand();
        case BidAction::Cancel: return decline(offer);
    }
}

void Seat::claimChowOrPung(const Offer& offer, const BidChoice& choice) {
    const Tile left = choice.data.front();
    const Tile claimed = offer.result.tile;
    const Tile right = choice.data.back();
    if (choice.action == BidAction::Chow) {
        announce(SeatAction::Chow);
        tiles_.melds.chows.push_back({left, claimed, right});
    } else {
        announce(SeatAction::Pung);
        tiles_.melds.pungs.push_back(claimed);
    }
    tiles_.removeFromFreeRow(left);
    tiles_.removeFromFreeRow(right);
    // Runs after both tiles have left the free row, since the ban is worked out from the tiles
    // that remain.
    tiles_.restrictDiscard(left, right);
    takeDiscardOf(*offer.from);
    reportChange();
    proceedToDiscard(4 * board_.speed());
}

// Tells three kongs apart: one claimed from a discard, one that adds the drawn tile to a laid-out
// pung, and a concealed one.
void Seat::makeKong(const Offer& offer, Tile tile) {
    announce(SeatAction::Kong);
    if (offer.kind == OfferKind::Discard) {
        hasClaimedKong_ = true;
        tiles_.removeFromFreeRow(tile, 3);
        takeDiscardOf(*offer.from);
        layKong({tile, false});
    } else if (tiles_.drawn == tile && hasPung(tile)) {
        tiles_.isDrawnOpen = true;
        reportChange();
        // The kong is not laid yet, because another seat may rob the tile. The pung and the drawn
        // tile stay in place until completeAddedKong runs.
        dealer_.pungkongClaim(name_, tile);
    } else {
        // The drawn tile may be the fourth copy, and all four are taken from the free row.
        tiles_.sortInDrawn();
        tiles_.removeFromFreeRow(tile, 4);
        layKong({tile, true});
    }
}

void Seat::completeAddedKong() {
    const Tile tile = tiles_.takeDrawn();
    // Needs the pung to exist, which makeKong has checked; erasing at the end iterator would be
    // undefined.
    tiles_.melds.pungs.erase(std::ranges::find(tiles_.melds.pungs, tile));
    layKong({tile, false});
    reportTurn();
}

void Seat::layKong(Kong kong) {
    tiles_.melds.kongs.push_back(kong);
    reportChange();
    // A kong calls for a replacement tile, so with the wall down to its reserve the hand ends in a
    // tie.
    if (board_.wall.isLastTile()) return board_.endTied();
    drawing(DrawKind::Replacement);
}

void Seat::takeDiscardOf(SeatName discarder) {
    seats_[discarder].tiles_.discarded.reset();
    seats_[discarder].reportChange();
}

void Seat::winOn(const Offer& offer) {
    ScoreBundle bundle = getScoreBundle(offer.result.tile, offer.kind == OfferKind::OwnDraw);
    bundle.combine = offer.result.combine;
    bundle.isPung = offer.result.isPung;
    bundle.isPungKongWin = offer.kind == OfferKind::Robbing;
    board_.endWon({name_, offer.from, std::move(bundle)});
}

void Seat::declareReadyHand() {
    isListening_ = true;
    reportChange();
    // Declaring or declining leads to the same step: the discard now goes to the dealer for
    // claims.
    dealer_.discardClaim(name_, *tiles_.discarded);
}

void Seat::decline(const Offer& offer) {
    switch (offer.kind) {
        case OfferKind::OwnDraw:
            // Declining a win on its own draw bars that tile as well; declining an offer without a
            // win bars nothing.
            if (offer.result.isWin) passOn(offer.result.tile);
            return proceedToDiscard(0ms);
        case OfferKind::Discard:
        case OfferKind::Robbing: passOn(offer.result.tile); return dealer_.serveNext();
        case OfferKind::ReadyHand: return dealer_.discardClaim(name_, *tiles_.discarded);
    }
}

}  // namespace brivo
