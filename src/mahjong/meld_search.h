#pragma once

#include <vector>

#include "mahjong/tile_counts.h"

namespace brivo {

/// One way to read the concealed tiles of a complete hand. Exposed melds are not counted.
struct Decomposition {
    int chows = 0;
    int pungs = 0;

    bool operator==(const Decomposition&) const = default;
};

/// The depth of a complete hand: the pair and five melds.
inline constexpr int WINNING_DEPTH = 6;

/// How close the concealed tiles come to a win: one for each meld already laid out, one for the
/// pair, and one for each meld that the search finds beside it. Without a pair no meld is sought.
int maxMeld(TileCounts counts);

/// Every path of the search that uses up the tiles: by ascending pair, chows tried before pungs,
/// repeats included. Scoring breaks ties by this order.
std::vector<Decomposition> findDecompositions(TileCounts counts);

}  // namespace brivo
