#pragma once

#include <optional>

#include "mahjong/melds.h"
#include "mahjong/tile.h"

namespace brivo {

/// Every tile that lies at one seat, row by row.
struct SeatTiles {
    /// The concealed tiles, always ascending.
    Tiles freeRow;
    Melds melds;
    /// In order of arrival.
    Tiles flowers;
    /// The tile in the draw spot.
    std::optional<Tile> drawn;
    /// The drawn tile lies face up: it is a flower, or the fourth tile of an added kong.
    bool isDrawnOpen = false;
    /// The tile in the discard spot, where it lies face up while others may claim it.
    std::optional<Tile> discarded;
    /// The tiles of the free row that may not be discarded right after a chow or pung.
    Tiles restricted;

    /// Whether `tile` is free of the discard restriction.
    bool isEnabled(Tile tile) const;

    /// The enabled tiles of the free row, then the drawn tile.
    Tiles discardable() const;

    /// Empties the draw spot and answers what lay there.
    Tile takeDrawn();

    /// Moves the drawn tile, if there is one, to its place in the free row.
    void sortInDrawn();

    void removeFromFreeRow(Tile tile, int copies = 1);

    /// Forbids the tiles that could have made the meld just claimed with the same two hand tiles,
    /// unless that would leave nothing to discard.
    void restrictDiscard(Tile firstHandTile, Tile secondHandTile);

    bool operator==(const SeatTiles&) const = default;
};

}  // namespace brivo
