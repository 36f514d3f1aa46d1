/*
 * Lays three switches above three buttons on a dark panel. The switches act on the player record
 * through their options, while the buttons open the log, reach support or leave.
 */
#include "screens/panels/setting_window.h"

#include "screens/panels/battle_log_window.h"
#include "screens/panels/menu_actions.h"
#include "ui/dark_panel.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr RoundStyle STYLE = RoundStyle::Settings;
constexpr Size PANEL_SIZE{1000, 600};
constexpr double PANEL_RADIUS = 20;
constexpr Point LEFT_COLUMN{-300, 0}, RIGHT_COLUMN{300, 0};

}  // namespace

void SettingWindow::create(const Group& view) {
    // Drawn before the panel and 20 lower, so that its lower edge shows as a shadow.
    view.addRect(PANEL_SIZE, grey(0, 0.3), PANEL_RADIUS).at({0, 20});
    addDarkPanel(view, PANEL_SIZE);
    addSwitches(view.addGroup().at({0, -150}));
    addButtons(view.addGroup().at({0, 120}));
}

void SettingWindow::addSwitches(const Group& row) {
    newSwitch(row, STYLE, musicSwitch(game_.player)).at(LEFT_COLUMN);
    // No position is given, so it stays at the row's origin, midway between the columns at -300
    // and 300.
    newSwitch(row, STYLE, effectSwitch(game_.player, "音效︰ 開啓"));
    newSwitch(row, STYLE, speedSwitch(game_.player)).at(RIGHT_COLUMN);
}

void SettingWindow::addButtons(const Group& row) {
    const auto openLog = [this] { openWindow<BattleLogWindow>(game_); };
    const RoundFace exit{isLobby_ ? "回到大廳" : "離開遊戲", "img/menu/exit.png"};
    newIconButton(row, STYLE, {"戰鬥紀錄", "img/menu/history.png"}, openLog).at(LEFT_COLUMN);
    newIconButton(row, STYLE, {"聯絡我們", "img/menu/support.png"},
                  [this] { contactSupport(game_); });
    newIconButton(row, STYLE, exit, [this] { leave(); }).at(RIGHT_COLUMN);
}

void SettingWindow::leave() {
    if (!isLobby_) return confirmExit(game_);
    // Captures the scenes and not the window, so the answer does not depend on the window still
    // being there.
    game_.overlay.showConfirmation("確定要離開牌局回到大廳嗎？",
                                   [&scenes = game_.scenes] { scenes.gotoScene(scene::LOBBY); });
}

}  // namespace brivo
