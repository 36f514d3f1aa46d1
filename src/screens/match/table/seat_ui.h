#pragma once

#include "mahjong/table.h"
#include "screens/match/table/tile_row.h"

namespace brivo {

/// One seat on screen, around the centre of its area. Lifting a finger off a tile discards it,
/// when the rules allow that.
class SeatUi {
public:
    SeatUi(const Group& parent, const Globals& globals, Table& table, SeatName name);
    SeatUi(const SeatUi&) = delete;
    SeatUi& operator=(const SeatUi&) = delete;

    const Group& view() const { return view_; }

    /// Brings the tiles and the marks up to date with the rules.
    void reload();

private:
    Group addFittings(const Group& parent);
    TileRow::TileTouchHandler touchHandler();
    bool touch(const PlacedTile& placed, const Touch& touch);
    void addTouchHighlight();

    Table& table_;
    const SeatName name_;
    Image listeningHint_;
    Group view_;
    TileRow discardSpot_;
    TileRow flowers_;
    TileRow melds_;
    TileRow freeRow_;
    TileRow drawSpot_;
    TileRow kongTops_;
    Shape touchHighlight_;
};

}  // namespace brivo
