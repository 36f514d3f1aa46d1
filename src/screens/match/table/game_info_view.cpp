/*
 * Lays a pale sheet over the current scene with a frame for each seat, filled from the seat
 * records. The texts are written once, so they show the coins as they were on opening.
 */
#include "screens/match/table/game_info_view.h"

#include "mahjong/tile.h"
#include "services/game.h"
#include "services/seats/game_manager.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr Size FRAME{370, 240};
constexpr double LINE_STEP = 0.3 * FRAME.height;
// Fractions of the screen, in the order of the seats.
constexpr PerSeat<Anchor> PLACES{{{{0.5, 0.875}, {0.875, 0.5}, {0.5, 0.125}, {0.125, 0.5}}}};

void showInfoFrame(const Group& parent, const SeatRecord& seat) {
    const Group frame = parent.addGroup().pinned(PLACES[seat.seat()]);
    frame.addImage("img/bg_infoframe.png", FRAME);
    const std::string winds =
        std::string(windName(seat.windOrder())) + "家" + std::string(windName(seat.dealOrder()));
    // The three lines stand at y = -72, 0 and 72.
    frame.addText(winds, {.bold = true, .color = grey(0.5)}).at({0, -LINE_STEP});
    frame.addText(seat.name(), {.width = 0.9 * FRAME.width, .overflow = Overflow::Shrink});
    frame.addText(seat.money().format(), {.color = CYAN}).at({0, LINE_STEP});
}

}  // namespace

void showGameInfoView(const Game& game) {
    const Group view = game.scenes.current()->view().addGroup();
    // A touch goes through the back key, so both ways of closing run the one action registered
    // below.
    view.addScreenRect(WHITE.withAlpha(0.3)).onRelease([&game] { game.backHistory.callBackKey(); });
    for (SeatName seat : SEAT_NAMES) {
        showInfoFrame(view, game.gameManager.getPlayerBySeatName(seat));
    }
    game.backHistory.setBackHistory({.action = DisplayObject(view)});
}

}  // namespace brivo
