/*
 * Settles who gets a tile that several seats could use. Opening a phase records its kind and
 * owner, collects the seats' claims and schedules the first handover; each handover takes the best
 * remaining claim off the list. serveNext schedules another handover, and once the list is empty
 * the owner goes on with its discard or kong.
 */
#include "mahjong/dealer.h"

#include <algorithm>

#include "mahjong/seat.h"

namespace brivo {
namespace {

// Ordered from weakest to strongest, as handOver picks the greatest.
enum class Priority { None, Chow, Pung, Kong, Win };

Priority priorityOf(const Offer& claim) {
    if (claim.result.isWin) return Priority::Win;
    if (!claim.result.kong.empty()) return Priority::Kong;
    if (!claim.result.pung.empty()) return Priority::Pung;
    return claim.result.chow.empty() ? Priority::None : Priority::Chow;
}

}  // namespace

void Dealer::discardClaim(SeatName discarder, Tile tile) {
    openPhase(OfferKind::Discard, discarder, tile);
}

void Dealer::pungkongClaim(SeatName konger, Tile tile) {
    openPhase(OfferKind::Robbing, konger, tile);
}

void Dealer::serveNext() {
    board_.scheduleStep(4 * board_.speed(), [this] { handOver(); });
}

void Dealer::openPhase(OfferKind kind, SeatName owner, Tile tile) {
    // Kind and owner are set first, because optionsOf reads them.
    kind_ = kind;
    owner_ = owner;
    claims_.clear();
    for (SeatName seat : otherSeats(owner)) {
        Offer claim{.seat = seat, .kind = kind, .result = optionsOf(seat, tile), .from = owner};
        if (priorityOf(claim) != Priority::None) claims_.push_back(std::move(claim));
    }
    serveNext();
}

MeldAnalysis Dealer::optionsOf(SeatName seat, Tile tile) const {
    MeldAnalysis options = seats_[seat].meldingFeedback(tile);
    if (kind_ == OfferKind::Robbing) {
        options.dropMelds();
    } else if (seat == seatAfter(owner_)) {
        // The seat after the owner may chow or pung, the others may pung or kong. A win stays open
        // to all.
        options.kong.clear();
    } else {
        options.chow.clear();
    }
    return options;
}

void Dealer::handOver() {
    if (claims_.empty()) {
        Seat& owner = seats_[owner_];
        return kind_ == OfferKind::Robbing ? owner.completeAddedKong() : owner.discardToPond();
    }
    // Of equal claims this finds the first, which is the one nearest after the owner.
    const auto best = std::ranges::max_element(claims_, {}, priorityOf);
    // Moved out before the erase, which destroys the element that `best` points to.
    Offer claim = std::move(*best);
    claims_.erase(best);
    Seat& claimant = seats_[claim.seat];
    claimant.considerClaim(std::move(claim));
}

}  // namespace brivo
