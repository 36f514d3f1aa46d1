#pragma once

#include <functional>
#include <vector>

#include "screens/match/tile_ui.h"

namespace brivo {

struct PlacedTile {
    TileLook look;
    Point position;
    /// A tile that is not is greyed.
    bool isEnabled = true;

    bool operator==(const PlacedTile&) const = default;
};

using PlacedTiles = std::vector<PlacedTile>;

/// Tiles on one level of the table. Showing it anew redraws only those that differ.
class TileRow {
public:
    using TileTouchHandler = std::function<bool(const PlacedTile&, const Touch&)>;

    TileRow(const Group& parent, const Globals& globals, TileTouchHandler onTouch = {})
        : view_(parent.addGroup()), globals_(globals), onTouch_(std::move(onTouch)) {}

    const Group& view() const { return view_; }

    void show(const PlacedTiles& tiles);

private:
    struct Slot {
        PlacedTile placed;
        TileUi view;
    };

    TileUi addTile(const PlacedTile& placed) const;

    Group view_;
    const Globals& globals_;
    TileTouchHandler onTouch_;
    std::vector<Slot> slots_;
};

}  // namespace brivo
