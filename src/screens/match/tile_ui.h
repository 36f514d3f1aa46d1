#pragma once

#include "core/globals.h"
#include "core/seat_name.h"
#include "mahjong/tile.h"
#include "platform/display/group.h"

namespace brivo {

enum class TileFace {
    Upright,    ///< standing in a hand, where only the bottom seat's tiles show their faces
    Open,       ///< lying face up
    Concealed,  ///< lying face down
};

struct TileLook {
    Tile tile = FIRST_TILE;
    TileFace face = TileFace::Open;
    /// Each seat is seen from another side. Away from the seats, tiles look like the bottom one's.
    SeatName seat = SeatName::B;
    /// The side seats' tiles are stacked in a column. The head fills the joint with the tile above,
    /// and the tail is the flank that shows below the last one.
    bool hasHead = false;
    bool hasTail = false;

    bool operator==(const TileLook&) const = default;
};

/// The room that one of the seat's tiles takes, without its tail.
constexpr Size tileSize(SeatName seat = SeatName::B) {
    if (seat == SeatName::B || seat == SeatName::T) {
        const double width = DESIGN_SIZE.width / 19.5;
        return {width, width * 160 / 96};
    }
    const double height = DESIGN_SIZE.height / (seat == SeatName::L ? 21.25 : 20.75);
    return {height * 128 / 88, height};
}

/// One tile on screen. Its position is its top left corner.
class TileUi : public Placeable<TileUi> {
public:
    TileUi() = default;
    TileUi(const Group& parent, const Globals& globals, const TileLook& look);

    void setTint(Color tint) const;

private:
    Group sprites_;
};

}  // namespace brivo
