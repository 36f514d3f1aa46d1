/*
 * Lays tiles from left to right at a running x, which each appended tile moves on by one width:
 * first the kongs, then pungs, chows, free tiles and the winning tile.
 */
#include "screens/match/winning_hand_row.h"

#include "screens/match/tile_ui.h"

namespace brivo {
namespace {

constexpr double TILE_WIDTH = 65;
constexpr double TILE_SCALE = TILE_WIDTH / tileSize().width;
/// How far the fourth tile of a kong, which lies on the middle one, shows above the row.
constexpr double KONG_LIFT = 0.18 * tileSize().height * TILE_SCALE;

}  // namespace

Group addWinningHandRow(const Group& parent, const Globals& globals, const WinningTiles& tiles) {
    const Group row = parent.addGroup();
    double x = 0;
    const auto put = [&](const TileLook& look, Point position) {
        TileUi(row, globals, look).scaled(TILE_SCALE).at(position);
    };
    const auto append = [&](const TileLook& look, int copies = 1) {
        for (int i = 0; i < copies; ++i, x += TILE_WIDTH) put(look, {x, 0});
    };

    for (const Kong& kong : tiles.melds.kongs) {
        append({kong.tile, kong.isConcealed ? TileFace::Concealed : TileFace::Open}, 3);
        // Three tiles have moved x on by 195, so two widths back is the middle one: in a first
        // kong, 195 - 130 = 65. This tile does not move x, and it lies open even when the kong is
        // concealed.
        put({kong.tile}, {x - 2 * TILE_WIDTH, -KONG_LIFT});
    }
    for (const Tile tile : tiles.melds.pungs) append({tile}, 3);
    for (const Run& chow : tiles.melds.chows) {
        for (const Tile tile : chow) append({tile});
    }
    x += 0.1 * TILE_WIDTH;
    for (const Tile tile : tiles.handList) append({tile});
    x += 0.4 * TILE_WIDTH;
    append({tiles.lastTile});
    return row;
}

}  // namespace brivo
