#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "mahjong/tile.h"

namespace brivo {

/// The codes from `begin` up to, but without, `end`.
struct TileRange {
    Tile begin;
    Tile end;
};

/// The three suits and the honours. No meld reaches from one group into another, so a hand can be
/// judged one group at a time.
inline constexpr std::array<TileRange, 4> TILE_GROUPS = {
    {{1, 10}, {10, 19}, {19, FIRST_WIND}, {FIRST_WIND, FIRST_FLOWER}}};

/// Every code that can be held in a hand.
inline constexpr TileRange HAND_TILES = {FIRST_TILE, FIRST_FLOWER};

/// How many copies of each code a set of tiles holds. All hand analysis works on this table.
class TileCounts {
public:
    TileCounts() = default;

    explicit TileCounts(std::span<const Tile> tiles) { addAll(tiles); }

    int operator[](Tile tile) const { return copies_[tile]; }

    /// The number of tiles in all.
    int size() const { return size_; }

    /// The number of tiles within `range`.
    int countIn(TileRange range) const {
        int count = 0;
        for (Tile tile = range.begin; tile < range.end; ++tile) count += copies_[tile];
        return count;
    }

    /// Whether a run starts at `first` and all three of its tiles are here.
    bool holdsRun(Tile first) const {
        return startsRun(first) && copies_[first] && copies_[first + 1] && copies_[first + 2];
    }

    void add(Tile tile, int copies = 1) {
        copies_[tile] = static_cast<std::uint8_t>(copies_[tile] + copies);
        size_ += copies;
    }

    void addAll(std::span<const Tile> tiles) {
        for (Tile tile : tiles) ++copies_[tile];
        size_ += static_cast<int>(tiles.size());
    }

    void remove(Tile tile, int copies = 1) { add(tile, -copies); }

    TileCounts with(Tile tile) const {
        TileCounts more = *this;
        more.add(tile);
        return more;
    }

    bool operator==(const TileCounts&) const = default;

private:
    std::array<std::uint8_t, LAST_TILE + 1> copies_{};
    int size_ = 0;
};

}  // namespace brivo
