#pragma once

#include <vector>

#include "mahjong/tile.h"

namespace brivo {

struct Kong {
    Tile tile = 0;
    bool isConcealed = false;

    bool operator==(const Kong&) const = default;
};

/// The melds that a seat has laid out, each row in the order in which they were made.
struct Melds {
    std::vector<Kong> kongs;
    /// One code for each pung.
    Tiles pungs;
    /// As they lie on the table, with the claimed tile in the middle.
    std::vector<Run> chows;

    int concealedKongNum() const;

    /// Whether any meld lies face up, that is, holds another seat's tile.
    bool anyExposed() const;

    /// Every tile of every meld, four for a kong.
    Tiles tiles() const;

    bool operator==(const Melds&) const = default;
};

}  // namespace brivo
