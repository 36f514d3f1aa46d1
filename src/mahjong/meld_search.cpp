#include "mahjong/meld_search.h"

#include <algorithm>
#include <optional>

namespace brivo {
namespace {

Tile firstChow(const TileCounts& counts, TileRange range) {
    Tile tile = range.begin;
    while (tile < range.end && !counts.holdsRun(tile)) ++tile;
    return tile;
}

Tile firstPung(const TileCounts& counts, TileRange range) {
    Tile tile = range.begin;
    while (tile < range.end && counts[tile] < 3) ++tile;
    return tile;
}

/// Takes out the lowest chow, then instead the lowest pung, and so on down both branches. Hands the
/// melds of each path to `onPathEnd`, and leaves `counts` as it was.
void meldSearch(TileCounts& counts, TileRange range, Decomposition found, auto& onPathEnd) {
    const Tile chow = firstChow(counts, range);
    const Tile pung = firstPung(counts, range);
    const TileRange rest = {std::min(chow, pung), range.end};
    if (rest.begin == rest.end) return onPathEnd(found);

    if (chow < range.end) {
        for (Tile tile : {chow, chow + 1, chow + 2}) counts.remove(tile);
        meldSearch(counts, rest, {found.chows + 1, found.pungs}, onPathEnd);
        for (Tile tile : {chow, chow + 1, chow + 2}) counts.add(tile);
    }
    if (pung < range.end) {
        counts.remove(pung, 3);
        meldSearch(counts, rest, {found.chows, found.pungs + 1}, onPathEnd);
        counts.add(pung, 3);
    }
}

/// Sets each possible pair aside in turn and searches the tiles that remain.
void pairSearch(TileCounts& counts, TileRange range, auto& onPathEnd) {
    for (Tile pair = range.begin; pair < range.end; ++pair) {
        if (counts[pair] < 2) continue;
        counts.remove(pair, 2);
        meldSearch(counts, range, {}, onPathEnd);
        counts.add(pair, 2);
    }
}

/// Keeps the most melds that any path found.
struct LongestPath {
    std::optional<int> melds;

    void operator()(Decomposition found) {
        melds = std::max(melds.value_or(0), found.chows + found.pungs);
    }
};

}  // namespace

// Searching group by group reaches the same depth as searching the whole hand, without trying
// every order in which the melds of different groups can be taken out.
int maxMeld(TileCounts counts) {
    const int meldsLaidOut = WINNING_DEPTH - 1 - counts.size() / 3;
    int melds = 0;
    std::optional<int> gainFromPair;
    for (TileRange group : TILE_GROUPS) {
        LongestPath withoutPair;
        LongestPath withPair;
        meldSearch(counts, group, {}, withoutPair);
        pairSearch(counts, group, withPair);
        melds += *withoutPair.melds;
        if (withPair.melds) {
            gainFromPair =
                std::max(gainFromPair, std::optional(1 + *withPair.melds - *withoutPair.melds));
        }
    }
    return meldsLaidOut + (gainFromPair ? melds + *gainFromPair : 0);
}

std::vector<Decomposition> findDecompositions(TileCounts counts) {
    std::vector<Decomposition> combine;
    const int tilesInMelds = counts.size() - 2;
    auto keepIfComplete = [&](Decomposition found) {
        if (3 * (found.chows + found.pungs) == tilesInMelds) combine.push_back(found);
    };
    pairSearch(counts, HAND_TILES, keepIfComplete);
    return combine;
}

}  // namespace brivo
