#include "screens/match/final_settlement_scene.h"

#include "mahjong/tile.h"
#include "screens/match/fitted_text.h"
#include "screens/match/match_params.h"
#include "screens/match/result_parts.h"
#include "screens/panels/top_bar_ui.h"
#include "services/game.h"
#include "services/seats/game_manager.h"
#include "ui/button.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

std::string windLabel(const SeatRecord& seat) {
    return std::string(windName(seat.windOrder())) + "  家";
}

std::string_view iconFor(const ExpValue& total) {
    if (total == 0) return "img/oversettle_icon_draw.png";
    return total > 0 ? "img/oversettle_icon_win.png" : "img/oversettle_icon_lose.png";
}

/// An empty panel with the icon of `total` on its top right corner.
Group addPanel(const Group& parent, std::string_view image, Size size, const ExpValue& total) {
    const Group panel = parent.addGroup();
    panel.addImage(image, size);
    panel.addImage(iconFor(total), {123, 123}).at({size.width / 2 - 30, 40 - size.height / 2});
    return panel;
}

Group addPlayerPanel(const Group& parent, const SeatRecord& seat, const ExpValue& total) {
    const Group panel = addPanel(parent, "img/oversettle_bg_myinfo.png", {388, 618}, total);
    const auto addLine = [&](const std::string& text, double y, double size, Color color = WHITE) {
        addFittedText(panel, text, {0, y}, {size, 320, Align::Centre, color});
    };
    addFittedText(panel, windLabel(seat), {-155, -255}, {36, 200, Align::Left});
    addLine(seat.name(), -170, 44);
    addLine((seat.money() - total).format(), -108, 40, LIGHT_BLUE);
    addLine("結  算", -15, 36);
    addLine(gainText(total), 48, 56, gainColor(total, LIGHT_BLUE));
    addLine("目 前 總 財 產", 145, 36);
    addLine(seat.money().format(), 205, 48, LIGHT_BLUE);
    return panel;
}

Group addComputerPanel(const Group& parent, const SeatRecord& seat, const ExpValue& total) {
    const Group panel = addPanel(parent, "img/oversettle_bg_aiinfo.png", {488, 198}, total);
    addFittedText(panel, windLabel(seat), {-205, -38}, {34, 110, Align::Left, grey(0.8)});
    addFittedText(panel, seat.name(), {-85, -38}, {38, 230, Align::Left});
    addFittedText(panel, "結  算", {-205, 38}, {34, 110, Align::Left});
    addFittedText(panel, gainText(total), {-85, 38},
                  {46, 280, Align::Left, gainColor(total, LIGHT_BLUE)});
    return panel;
}

}  // namespace

void FinalSettlementScene::create() {
    score_ = params<FinalSettlementParams>().score;
    view().addImage("img/bg.jpg", DESIGN_SIZE).coveringScreen();
    addTopBar(game_, view());
    view().addImage("img/oversettle_bg_board.png", {1468, 758}).at({960, 560});
    addPanels();
    addButtons();
}

void FinalSettlementScene::willShow() {
    game_.backHistory.setBackHistory({BackRecord::SceneName{scene::LOBBY}});
}

void FinalSettlementScene::didHide() {
    game_.backHistory.reset();
}

void FinalSettlementScene::addPanels() {
    GameManager& seats = game_.gameManager;
    addPlayerPanel(view(), seats.getPlayerBySeatName(SeatName::B), score_[SeatName::B])
        .at({690, 580});
    double y = 370;
    for (const SeatName seat : otherSeats(SeatName::B)) {
        addComputerPanel(view(), seats.getPlayerBySeatName(seat), score_[seat]).at({1180, y});
        y += 210;
    }
}

void FinalSettlementScene::addButtons() {
    const auto share = [this](const std::filesystem::path& picture) {
        game_.device.showSharePopup(shareMessage(), picture);
    };
    const auto finish = [this] { game_.scenes.gotoScene(scene::LOBBY); };
    addShareButton(game_, view(), share).at({760, 1008});
    newImageButton(view(), "img/games_finish_btn.png", RESULT_BUTTON_SIZE, finish).at({1160, 1008});
}

std::string FinalSettlementScene::shareMessage() const {
    std::string message = "嗨！我在《翠竹》" + game_.globals.GAME_LEVEL.current().name +
                          "玩了一雀～\n＊一雀結算成績＊\n";
    for (const SeatName seat : SEAT_NAMES) {
        message += game_.gameManager.getPlayerBySeatName(seat).name() + "︰" +
                   (score_[seat] >= 0 ? "+" : "") + score_[seat].format() + "\n";
    }
    return message + "立即下載：" + game_.config.gameShareLink;
}

}  // namespace brivo
