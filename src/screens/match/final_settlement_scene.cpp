/*
 * Lays out the end of a game: a tall panel for seat B, a smaller one for each other seat, and a
 * row with a share and a finish button. `build` copies the scores and the player's earlier money
 * out of the params first, because the panels and later the share message read them from the
 * members. Names, winds and present money come from the game manager instead.
 */
#include "screens/match/final_settlement_scene.h"

#include "mahjong/tile.h"
#include "screens/match/match_params.h"
#include "screens/match/result_buttons.h"
#include "screens/panels/gain_look.h"
#include "screens/panels/line_styles.h"
#include "services/seats/game_manager.h"
#include "ui/button.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

std::string windLabel(const SeatRecord& seat) {
    return std::string(windName(seat.windOrder())) + "  家";
}

/// An empty panel with the icon of `total` on its top right corner.
Group addPanel(const Group& parent, std::string_view image, Size size, const ExpValue& total) {
    const Group panel = parent.addGroup();
    panel.addImage(image, size);
    // Positions count from the middle of the panel. On the player's, 388 by 618, the icon sits at
    // (164, -269).
    addGainIcon(panel, total).at({size.width / 2 - 30, 40 - size.height / 2});
    return panel;
}

Group addPlayerPanel(const Group& parent, const SeatRecord& seat, const ExpValue& total,
                     const ExpValue& moneyBefore) {
    const Group panel = addPanel(parent, "img/oversettle_bg_myinfo.png", {388, 618}, total);
    // The panel spans -309 to 309 in height, and the centred lines share a width of 320, which
    // leaves 34 free on either side.
    const auto addLine = [&](const std::string& text, double y, double size, Color color = WHITE) {
        addAlignedText(panel, text, {0, y}, fittedLine(size, 320, color));
    };
    addAlignedText(panel, windLabel(seat), {-155, -255}, fittedLine(36, 200, WHITE, Align::Left));
    addLine(seat.name(), -170, 44);
    addLine(moneyBefore.format(), -108, 40, LIGHT_BLUE);
    addLine("結  算", -15, 36);
    addLine(gainText(total), 48, 56, gainColor(total, LIGHT_BLUE));
    addLine("目 前 總 財 產", 145, 36);
    // Read from the seat and not worked out as `moneyBefore` plus `total`, so the game manager
    // must already hold the settled amount when the scene is built.
    addLine(seat.money().format(), 205, 48, LIGHT_BLUE);
    return panel;
}

Group addComputerPanel(const Group& parent, const SeatRecord& seat, const ExpValue& total) {
    const Group panel = addPanel(parent, "img/oversettle_bg_aiinfo.png", {488, 198}, total);
    addAlignedText(panel, windLabel(seat), {-205, -38},
                   fittedLine(34, 110, grey(0.8), Align::Left));
    addAlignedText(panel, seat.name(), {-85, -38}, fittedLine(38, 230, WHITE, Align::Left));
    addAlignedText(panel, "結  算", {-205, 38}, fittedLine(34, 110, WHITE, Align::Left));
    addAlignedText(panel, gainText(total), {-85, 38},
                   fittedLine(46, 280, gainColor(total, LIGHT_BLUE), Align::Left));
    return panel;
}

}  // namespace

void FinalSettlementScene::build(const Group& centre) {
    score_ = params<FinalSettlementParams>().score;
    playerMoneyBefore_ = params<FinalSettlementParams>().playerMoneyBefore;
    centre.addImage("img/oversettle_bg_board.png", {1468, 758}).at({0, 20});
    addPanels(centre);
    addButtons(centre.addGroup().at({0, 468}));
}

void FinalSettlementScene::addPanels(const Group& centre) {
    GameManager& seats = game().gameManager;
    addPlayerPanel(centre, seats.getPlayerBySeatName(SeatName::B), score_[SeatName::B],
                   playerMoneyBefore_)
        .at({-270, 40});
    // The three panels sit at -170, 40 and 250. Being 198 high, they leave gaps of 12 and span
    // -269 to 349, just as the player's panel does at 40 with its height of 618. A change to one
    // height or step breaks that alignment.
    double y = -170;
    for (const SeatName seat : otherSeats(SeatName::B)) {
        addComputerPanel(centre, seats.getPlayerBySeatName(seat), score_[seat]).at({220, y});
        y += 210;
    }
}

void FinalSettlementScene::addButtons(const Group& row) {
    // The button supplies the picture; the message is put together when the share runs, so the
    // scene must still exist then.
    const auto share = [this](const std::filesystem::path& picture) {
        game().device.showSharePopup(shareMessage(), picture);
    };
    const auto finish = [this] { game().scenes.gotoScene(scene::LOBBY); };
    addShareButton(game(), row, share).at({-200, 0});
    newImageButton(row, "img/games_finish_btn.png", RESULT_BUTTON_SIZE, finish).at({200, 0});
}

// Names the stage, then gives one line per seat in the order of `SEAT_NAMES`, then the link.
std::string FinalSettlementScene::shareMessage() const {
    std::string message = "嗨！我在《翠竹》" + game().globals.GAME_LEVEL.current().name +
                          "玩了一雀～\n＊一雀結算成績＊\n";
    // Gains and zero get a plus here, while a loss is left to the sign that `format` gives it.
    for (const SeatName seat : SEAT_NAMES) {
        message += game().gameManager.getPlayerBySeatName(seat).name() + "︰" +
                   (score_[seat] >= 0 ? "+" : "") + score_[seat].format() + "\n";
    }
    return message + "立即下載：" + game().config.gameShareLink;
}

}  // namespace brivo
