/*
 * Builds the answers to an offer, each with its meld laid out, and lists the legal ones in a fixed
 * order with cancel last, so the list is never empty.
 */
#include "mahjong/bid.h"

namespace brivo {

BidChoice BidChoice::chow(const Run& run, Tile claimed) {
    Tiles data(run.begin(), run.end());
    std::erase(data, claimed);
    // The run 3 4 5 with 5 claimed is cut to 3 4 and becomes 3 5 4.
    data.insert(data.begin() + 1, claimed);
    return {BidAction::Chow, data};
}

BidChoice BidChoice::pung(Tile tile) {
    return {BidAction::Pung, Tiles(3, tile)};
}

BidChoice BidChoice::kong(Tile tile) {
    return {BidAction::Kong, Tiles(4, tile)};
}

std::vector<BidChoice> Offer::choices() const {
    std::vector<BidChoice> choices;
    for (const Run& run : result.chow) choices.push_back(BidChoice::chow(run, result.tile));
    for (Tile tile : result.pung) choices.push_back(BidChoice::pung(tile));
    for (Tile tile : result.kong) choices.push_back(BidChoice::kong(tile));
    if (result.isWin) choices.push_back({BidAction::Win});
    if (kind == OfferKind::ReadyHand) choices.push_back({BidAction::Listening});
    choices.push_back({BidAction::Cancel});
    return choices;
}

}  // namespace brivo
