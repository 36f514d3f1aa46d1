/*
 * Fills a half-size grid with one tile of each kind over a dimmed screen, and on release hands the
 * tile to the opener's callback and closes the overlay.
 */
#include "screens/match/table/tile_picker.h"

#include <cstdlib>

#include "screens/match/tile_ui.h"
#include "services/game.h"

namespace brivo {
namespace {

constexpr double TILE_SCALE = 0.5;
constexpr double GAP = 10;

}  // namespace

void TilePicker::create() {
    view().addScreenRect(grey(0, 0.5));
    const Group grid = view().addGroup();
    const Size size = tileSize() * TILE_SCALE;
    for (Tile tile = FIRST_TILE; tile <= LAST_TILE; ++tile) {
        const auto [row, column] = std::div(tile - FIRST_TILE, RANK_COUNT);
        TileUi(grid, game_.globals, {.tile = tile})
            .scaled(TILE_SCALE)
            .at({column * (size.width + GAP), row * (size.height + GAP)})
            .onRelease([this, tile] {
                // The callback is looked up in the scene's params at the release, and runs before
                // the overlay is hidden.
                params<TilePickerParams>().onPick(tile);
                game_.scenes.hideOverlay();
            });
    }
    grid.anchored(CENTRE).at(SCREEN_CENTRE);
}

}  // namespace brivo
