/*
 * Lists what a hand can do with one more tile by counting hand and tile together. It knows nothing
 * of whose turn it is, so callers withdraw the options that do not apply.
 */
#include "mahjong/meld_manager.h"

#include "mahjong/win_shape.h"

namespace brivo {

void MeldAnalysis::dropMelds() {
    chow.clear();
    pung.clear();
    kong.clear();
}

MeldAnalysis meld_manager::computing(std::span<const Tile> hand, Tile tile,
                                     ConcealedKongs concealedKongs) {
    const TileCounts counts = TileCounts(hand).with(tile);
    MeldAnalysis result;
    result.tile = tile;

    // Tile 5 is tested for 3 4 5, 4 5 6 and 5 6 7.
    for (Tile first : {tile - 2, tile - 1, tile}) {
        if (counts.holdsRun(first)) result.chow.push_back({first, first + 1, first + 2});
    }
    result.isPung = counts[tile] >= 3;
    // Four copies list the tile both as a pung and as a kong.
    if (result.isPung) result.pung.push_back(tile);
    if (counts[tile] >= 4) result.kong.push_back(tile);
    if (concealedKongs == ConcealedKongs::Include) {
        for (Tile other = HAND_TILES.begin; other < HAND_TILES.end; ++other) {
            if (other != tile && counts[other] == 4) result.kong.push_back(other);
        }
    }

    result.isWin = isCompleteHand(counts);
    if (result.isWin) result.combine = findDecompositions(counts);
    return result;
}

}  // namespace brivo
