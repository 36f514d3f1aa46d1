/*
 * Builds, shuffles and deals the wall, a vector whose back is the top, so that dealing pops from
 * the end and the reserve lies at the front.
 */
#include "mahjong/wall.h"

#include <algorithm>
#include <bitset>
#include <cassert>

#include "mahjong/meld_search.h"

namespace brivo {

Tiles fullSet() {
    Tiles tiles;
    for (Tile flower = FIRST_FLOWER; flower <= LAST_TILE; ++flower) tiles.push_back(flower);
    for (Tile tile = FIRST_TILE; tile < FIRST_FLOWER; ++tile) tiles.insert(tiles.end(), 4, tile);
    return tiles;
}

Tiles buildWall(Random& random) {
    Tiles tiles = fullSet();
    const int last = static_cast<int>(tiles.size()) - 1;
    for (int i = 0; i < last; ++i) std::swap(tiles[i], tiles[random.between(i, last)]);
    return tiles;
}

int Wall::leftTileNum() const {
    return std::max(0, static_cast<int>(tiles_.size()) - RESERVE);
}

Tile Wall::deal() {
    // The assert vanishes in builds with NDEBUG, so callers must test isLastTile() first.
    assert(!isLastTile());
    const Tile tile = tiles_.back();
    tiles_.pop_back();
    return tile;
}

StartingHand Wall::dealHand() {
    StartingHand hand;
    while (hand.tiles.size() < HAND_SIZE) {
        const Tile tile = deal();
        (isFlower(tile) ? hand.flowers : hand.tiles).push_back(tile);
    }
    std::ranges::sort(hand.tiles);
    return hand;
}

void Wall::preDeal(std::span<const Tile> hand) {
    const TileCounts counts(hand);
    const int base = maxMeld(counts);
    std::bitset<LAST_TILE + 1> tried;
    for (auto tile = tiles_.rbegin(); tile != tiles_.rend(); ++tile) {
        // Another copy of the same code would give the same meld count, so each code is judged
        // once.
        if (tried[*tile]) continue;
        // The swap keeps the wall's size and contents. If no tile raises the count, the order
        // stays as it was.
        if (maxMeld(counts.with(*tile)) > base) return std::swap(*tile, tiles_.back());
        tried.set(*tile);
    }
}

void Wall::putOnTop(Tile tile) {
    tiles_.erase(tiles_.begin());
    tiles_.push_back(tile);
}

}  // namespace brivo
