#include "mahjong/win_shape.h"

#include <optional>

namespace brivo {
namespace {

constexpr Tile NO_PAIR = 0;

/// Whether the suit that starts at `first`, less two copies of `pair`, is chows and pungs only.
/// Three equal runs are as good as three pungs, so the copies of a tile that earlier runs and a
/// pung leave over must each start a run. That leaves no choices, and one pass decides.
bool formsMelds(const TileCounts& counts, Tile first, Tile pair) {
    int runsEndingHere = 0;
    int runsPassingHere = 0;
    for (int offset = 0; offset < RANK_COUNT; ++offset) {
        const Tile tile = first + offset;
        const int spare = counts[tile] - 2 * (tile == pair) - runsEndingHere - runsPassingHere;
        if (spare < 0) return false;
        runsEndingHere = runsPassingHere;
        runsPassingHere = spare < 3 ? spare : spare - 3;
    }
    return runsEndingHere == 0 && runsPassingHere == 0;
}

/// The pairs, none or one, that a suit holds beside its melds; nothing if other tiles are left.
std::optional<int> pairsInSuit(const TileCounts& counts, Tile first) {
    int size = 0;
    int offsetSum = 0;
    for (int offset = 0; offset < RANK_COUNT; ++offset) {
        size += counts[first + offset];
        offsetSum += counts[first + offset] * offset;
    }
    if (size % 3 == 0 && formsMelds(counts, first, NO_PAIR)) return 0;
    if (size % 3 != 2) return std::nullopt;

    // The ranks of a meld add up to a multiple of three, so only every third rank can be the pair.
    for (Tile pair = first + 2 * offsetSum % 3; pair < first + RANK_COUNT; pair += 3) {
        if (counts[pair] >= 2 && formsMelds(counts, first, pair)) return 1;
    }
    return std::nullopt;
}

/// Whether `tile` would lie beside an equal or neighbouring tile, as every tile of a win does.
bool wouldConnect(const TileCounts& counts, Tile tile) {
    return counts[tile - 1] + counts[tile] + counts[tile + 1] > 0;
}

}  // namespace

bool isCompleteHand(const TileCounts& counts) {
    int pairs = 0;
    for (Tile honour = FIRST_WIND; honour < FIRST_FLOWER; ++honour) {
        const int leftOver = counts[honour] % 3;
        if (leftOver == 1) return false;
        pairs += leftOver / 2;
    }
    for (Tile first = FIRST_TILE; isSuited(first); first += RANK_COUNT) {
        const std::optional<int> found = pairsInSuit(counts, first);
        if (!found) return false;
        pairs += *found;
    }
    return pairs == 1;
}

Tiles findWaits(const TileCounts& counts) {
    Tiles waits;
    for (TileRange group : TILE_GROUPS) {
        // One more tile would only spoil a group whose size suits whole melds.
        if (counts.countIn(group) % 3 == 0) continue;
        for (Tile tile = group.begin; tile < group.end; ++tile) {
            if (wouldConnect(counts, tile) && isCompleteHand(counts.with(tile))) {
                waits.push_back(tile);
            }
        }
    }
    return waits;
}

}  // namespace brivo
