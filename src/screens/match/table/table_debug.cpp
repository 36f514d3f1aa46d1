/*
 * Lays debugging aids over the table and keeps them in step with it through its events. A change
 * of turn redirects both pointers, refreshes the chances and decides whether taps are blocked. The
 * subscriptions are kept by the view and so end with it.
 */
#include "screens/match/table/table_debug.h"

#include <sstream>

#include "screens/match/table/info_bar.h"
#include "screens/match/table/tile_picker.h"
#include "services/game.h"
#include "ui/palette.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr double POINTER_HEIGHT = 0.16 * InfoBar::SIZE.width;
constexpr double POINTER_X = 0.42 * InfoBar::SIZE.width;

}  // namespace

// The members are created in the order of their declaration, which puts the blocker above the two
// pointers it has to cover.
TableDebug::TableDebug(const Group& parent, const Game& game, Table& table)
    : game_(game),
      table_(table),
      view_(parent.addGroup().at(SCREEN_CENTRE)),
      leftPointer_(view_, POINTER_HEIGHT, false),
      rightPointer_(view_, POINTER_HEIGHT, true),
      inputBlocker_(view_.addScreenRect(CLEAR).hidden()),
      chances_(view_.addText("", {.color = RED.withAlpha(0.5)})) {
    leftPointer_.at({-POINTER_X, 0}).onTap([this] { showSwapSign(); });
    rightPointer_.at({POINTER_X, 0}).onTap([this] { openTilePicker(); });
    inputBlocker_.onTap([] {});
    showChances();

    view_.keep(table.events().onTurnChanged.listen([this](SeatName seat) { onTurnChanged(seat); }));
    view_.keep(table.events().onTied.listen([this] {
        leftPointer_.setVisible(false);
        rightPointer_.setVisible(false);
    }));
}

void TableDebug::onTurnChanged(SeatName seat) {
    // The bottom seat also counts as automatic once it has declared a ready hand. The blocker
    // appears only if IS_AI is set as well, so without it the pointers can be tapped during any
    // turn.
    const bool isAutomatic = seat != SeatName::B || table_.seat(SeatName::B).isListening();
    inputBlocker_.setVisible(game_.globals.IS_AI && isAutomatic);
    leftPointer_.setDirect(seat);
    rightPointer_.setDirect(seat);
    showChances();
}

void TableDebug::showChances() const {
    std::ostringstream lines;
    for (SeatName seat : SEAT_NAMES) {
        // The bottom seat alone gets no line break before it, which suits a list that starts with
        // it.
        lines << (seat == SeatName::B ? "" : "\n") << table_.seat(seat).probability();
    }
    chances_.setText(lines.str());
}

void TableDebug::openTilePicker() {
    const auto pick = [this](Tile tile) { table_.pickNextTile(tile); };
    game_.scenes.showOverlay(scene::TILE_PICKER, TilePickerParams{pick});
}

void TableDebug::showSwapSign() const {
    const Text sign =
        view_.addText("交換", {.size = H_HALF, .bold = true, .width = DESIGN_SIZE.width});
    // The sign shrinks to a tenth within a second and then removes itself, for which the callback
    // keeps its own handle.
    sign.tween({.duration = 1000ms, .scale = 0.1, .onComplete = [sign] { sign.remove(); }});
}

}  // namespace brivo
