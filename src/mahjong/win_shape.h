#pragma once

#include "mahjong/tile_counts.h"

namespace brivo {

/// Whether the concealed tiles are one pair and nothing but chows and pungs, the only shape that
/// wins.
bool isCompleteHand(const TileCounts& counts);

/// Every tile that would complete the hand, in ascending order. A tile counts even when the hand
/// already holds all four copies of it.
Tiles findWaits(const TileCounts& counts);

}  // namespace brivo
