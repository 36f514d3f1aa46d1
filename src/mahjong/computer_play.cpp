/*
 * Makes the choices of a computer seat by fixed rules, without chance: one function answers an
 * offer, the other picks a discard from the seat's own tiles.
 */
#include "mahjong/computer_play.h"

#include <algorithm>

namespace brivo {
namespace {

// The three runs tested are all those through the tile. A neighbour alone does not count: 4 beside
// 5, without 3 or 6, is still isolated.
bool isIsolated(Tile tile, const TileCounts& counts) {
    return counts[tile] == 1 && !counts.holdsRun(tile - 2) && !counts.holdsRun(tile - 1) &&
           !counts.holdsRun(tile);
}

}  // namespace

BidChoice decideBid(const Offer& offer) {
    const MeldAnalysis& result = offer.result;
    if (result.isWin) return {BidAction::Win};
    if (offer.kind == OfferKind::ReadyHand) return {BidAction::Listening};
    if (!result.kong.empty()) return BidChoice::kong(result.kong.front());
    if (!result.pung.empty()) return BidChoice::pung(result.pung.front());
    // Needs at least one chow: an offer without any option would read an empty list here.
    return BidChoice::chow(result.chow.front(), result.tile);
}

Tile chooseAiDiscard(const SeatTiles& tiles) {
    TileCounts counts(tiles.freeRow);
    if (tiles.drawn) counts.add(*tiles.drawn);
    const Tiles candidates = tiles.discardable();

    // Beside a four of a kind, no tile counts as isolated.
    if (std::ranges::none_of(tiles.freeRow, [&](Tile tile) { return counts[tile] == 4; })) {
        const auto isolated = std::find_if(candidates.rbegin(), candidates.rend(),
                                           [&](Tile tile) { return isIsolated(tile, counts); });
        if (isolated != candidates.rend()) return *isolated;
    }
    return candidates.front();
}

}  // namespace brivo
