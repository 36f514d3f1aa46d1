/*
 * Lays out the discards in a grid of overlapping rows over a background that also carries the
 * stakes. The constants derive from the grid's size, so changing that moves tiles, stakes and
 * background together. The stakes are read once, at construction, while tiles are added one by
 * one.
 */
#include "screens/match/table/discard_ui.h"

#include <cstdlib>

#include "screens/match/tile_ui.h"

namespace brivo {
namespace {

constexpr int COLUMNS = 16;
constexpr int ROWS = 4;
constexpr Size GRID{898, 334};
constexpr Size CELL{GRID.width / COLUMNS, GRID.height / ROWS};
constexpr double ROW_OVERLAP = 0.18 * CELL.height;
// Three overlaps of 15.03 shorten the rows from 334 to about 289.
constexpr double ROWS_HEIGHT = GRID.height - (ROWS - 1) * ROW_OVERLAP;
constexpr Point FIRST_SLOT{-GRID.width / 2, -(ROWS_HEIGHT + 1.1 * CELL.height) / 2};
/// Where the slots and the stakes are measured from.
constexpr Point ORIGIN{0.01 * CELL.width, 0.58 * CELL.height};

void addStakes(const Group& parent, const StakeLevel& stakes) {
    const auto write = [&](const std::string& text, Anchor anchor) {
        parent.addText(text, {.bold = true, .color = WHITE.withAlpha(0.5)})
            .anchored(anchor)
            .at(ORIGIN + Point{(anchor.x - 0.5) * GRID.width, 0.9 * CELL.height});
    };
    write("底︰ " + stakes.baseScore.format(), LEFT);
    write(stakes.name, CENTRE);
    write("台︰ " + stakes.scorePerPoint.format(), RIGHT);
}

}  // namespace

DiscardUi::DiscardUi(const Group& parent, const Globals& globals)
    : globals_(globals), view_(parent.addGroup()) {
    view_.addImage("img/game_bg/info.png", size());
    addStakes(view_, globals.GAME_LEVEL.current());
    tiles_ = view_.addGroup().at(ORIGIN + FIRST_SLOT);
}

Size DiscardUi::size() {
    return {GRID.width + 0.3 * CELL.width, ROWS_HEIGHT + 0.1 * CELL.height};
}

void DiscardUi::discardTile(Tile tile) const {
    // The number of tiles already laid is the next slot: 17 of them give row 1, column 1. The
    // group must hold nothing but tiles, and none may be taken out, or slots would repeat.
    const auto [row, column] = std::div(static_cast<int>(tiles_.children().size()), COLUMNS);
    TileUi(tiles_, globals_, {.tile = tile})
        .scaled(CELL.width / tileSize().width)
        .at({column * CELL.width, row * (CELL.height - ROW_OVERLAP)});
}

}  // namespace brivo
