/*
 * Keeps one slot for each shown tile and matches slots to the new list by index, so a tile put in
 * at the front can redraw those after it.
 */
#include "screens/match/table/tile_row.h"

namespace brivo {

void TileRow::show(const PlacedTiles& tiles) {
    // A dropped slot's view has to be removed by hand, or its tile would stay on the table.
    for (; slots_.size() > tiles.size(); slots_.pop_back()) slots_.back().view.remove();
    slots_.resize(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.view && slot.placed == tiles[i]) continue;
        slot.view.remove();
        slot = {tiles[i], addTile(tiles[i])};
    }
}

TileUi TileRow::addTile(const PlacedTile& placed) const {
    const TileUi tile = TileUi(view_, globals_, placed.look).at(placed.position);
    if (!placed.isEnabled) tile.setTint(grey(0.5));
    if (onTouch_) tile.onTouch(std::bind_front(onTouch_, placed));
    return tile;
}

}  // namespace brivo
