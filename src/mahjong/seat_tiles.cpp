/*
 * Keeps a seat's free row sorted as tiles come and go, and works out which of them it may discard.
 * The binary searches and the set difference rely on that order.
 */
#include "mahjong/seat_tiles.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace brivo {
namespace {

bool formsMeld(std::array<Tile, 3> tiles) {
    std::ranges::sort(tiles);
    const Tile first = tiles.front();
    return first == tiles.back() || (startsRun(first) && tiles == Run{first, first + 1, first + 2});
}

}  // namespace

bool SeatTiles::isEnabled(Tile tile) const {
    return !std::ranges::binary_search(restricted, tile);
}

Tiles SeatTiles::discardable() const {
    Tiles tiles;
    tiles.reserve(freeRow.size() + 1);
    std::ranges::set_difference(freeRow, restricted, std::back_inserter(tiles));
    if (drawn) tiles.push_back(*drawn);
    return tiles;
}

Tile SeatTiles::takeDrawn() {
    const Tile tile = drawn.value();
    drawn.reset();
    isDrawnOpen = false;
    return tile;
}

void SeatTiles::sortInDrawn() {
    if (!drawn) return;
    const Tile tile = takeDrawn();
    freeRow.insert(std::ranges::upper_bound(freeRow, tile), tile);
}

void SeatTiles::removeFromFreeRow(Tile tile, int copies) {
    assert(std::ranges::count(freeRow, tile) >= copies);
    // Equal tiles lie together in the sorted row, so one erase takes them all. With too few copies
    // it would take neighbouring tiles.
    const auto first = std::ranges::lower_bound(freeRow, tile);
    freeRow.erase(first, first + copies);
}

void SeatTiles::restrictDiscard(Tile firstHandTile, Tile secondHandTile) {
    restricted.clear();
    // Copying in row order leaves restricted sorted too. With 4 and 5 taken from the hand, both 3
    // and 6 are barred, whichever was claimed.
    std::ranges::copy_if(freeRow, std::back_inserter(restricted), [&](Tile tile) {
        return formsMeld({firstHandTile, secondHandTile, tile});
    });
    // With every tile left barred, the free row would offer no discard, so the ban is lifted.
    if (restricted.size() == freeRow.size()) restricted.clear();
}

}  // namespace brivo
