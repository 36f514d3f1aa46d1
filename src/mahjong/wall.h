#pragma once

#include <span>

#include "core/random.h"
#include "mahjong/tile.h"

namespace brivo {

/// All 144 tiles: the eight flowers, then four of every other code, ascending.
Tiles fullSet();

/// The full set, shuffled.
Tiles buildWall(Random& random);

/// What a seat is dealt before play begins.
struct StartingHand {
    /// Sixteen tiles, ascending.
    Tiles tiles;
    /// The flowers met on the way, each of which was replaced at once.
    Tiles flowers;
};

/// The tiles not yet dealt.
class Wall {
public:
    /// The tiles at the bottom that are never drawn.
    static constexpr int RESERVE = 16;

    /// `tiles` lists the wall from the bottom up.
    explicit Wall(Tiles tiles) : tiles_(std::move(tiles)) {}

    const Tiles& tiles() const { return tiles_; }

    /// The tiles that can still be drawn.
    int leftTileNum() const;

    /// Whether the last drawable tile has been drawn.
    bool isLastTile() const { return leftTileNum() == 0; }

    /// Takes the top tile, flower or not.
    Tile deal();

    StartingHand dealHand();

    /// The lucky pre-deal: swaps the topmost tile that brings `hand` closer to a win, even one of
    /// the reserve, with the top tile.
    void preDeal(std::span<const Tile> hand);

    /// For debugging: lays `tile` on top and drops the bottom tile, so that the size stays.
    void putOnTop(Tile tile);

private:
    Tiles tiles_;
};

}  // namespace brivo
