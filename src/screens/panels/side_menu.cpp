#include "screens/panels/side_menu.h"

#include <array>

#include "screens/panels/menu_actions.h"
#include "services/player/mj_player_info.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr RoundStyle STYLE = RoundStyle::SideMenu;
constexpr Point STRIP_CENTRE{0, 0.8 * H_HALF};
constexpr double STRIP_HEIGHT = 300;
constexpr double BUTTON_GAP = 64;

/// Here a stored speed that is none of the three becomes the slowest.
SwitchOptions settledSpeedSwitch(MjPlayerInfo& player) {
    SwitchOptions speed = speedSwitch(player);
    if (speed.state != player.getPlayerSpeed().count()) speed.state = speed.states.front().id;
    speed.onChange(speed.state);
    return speed;
}

}  // namespace

SideMenu::SideMenu(const Game& game) : game_(game) {
    game.stage.onKey.listen([this](Key key) { onKey(key); }).addTo(subscriptions_);
    game.events.showMenu.listen([this] { showMenu(); }).addTo(subscriptions_);
    game.events.closeMenu.listen([this] { closeMenu(); }).addTo(subscriptions_);
}

void SideMenu::onKey(Key key) {
    const std::string& here = game_.scenes.currentName();
    const bool hasMenu =
        here == scene::LOBBY || here == scene::TABLE || here == scene::FINAL_SETTLEMENT;
    if (key == Key::Menu && hasMenu) showMenu();
}

void SideMenu::showMenu() {
    if (menu_) return;
    menu_ = game_.popups.addGroup().at(SCREEN_CENTRE);
    menu_.addScreenRect(CLEAR).onRelease([this] { closeMenu(); });

    const Shape strip = menu_.addRect({}, grey(0, 0.7)).at(STRIP_CENTRE);
    strip.layOut([strip](const Rect& screen) { strip.setSize({screen.width, STRIP_HEIGHT}); });
    strip.swallowInput();

    const FlowContainer row(menu_);
    addButtons(row);
    row.view().anchored(CENTRE).at(STRIP_CENTRE - Point{0, 20});

    menu_.faded(0).tween({.duration = 200ms, .easing = Easing::InExpo, .alpha = 1});
    game_.backHistory.setBackHistory({menu_});
}

// Not by the back key: a hand may end under the menu, and the next screen's record is then newer.
void SideMenu::closeMenu() {
    menu_.remove();
}

void SideMenu::addButtons(const FlowContainer& row) {
    const std::string here = game_.scenes.currentName();
    const RoundFace exit{here == scene::LOBBY ? "離開遊戲" : "返回大廳", "img/menu/exit.png"};
    const std::array buttons{
        newSwitch(menu_, STYLE, musicSwitch(game_.player)),
        newSwitch(menu_, STYLE, effectSwitch(game_.player, "音效︰ 開啟")),
        newSwitch(menu_, STYLE, settledSpeedSwitch(game_.player)),
        newIconButton(menu_, STYLE, {"歷史紀錄", "img/menu/history.png"},
                      [this] { showHistory(); }),
        newIconButton(menu_, STYLE, {"聯絡客服", "img/menu/support.png"}, [this] { contact(); }),
        newIconButton(menu_, STYLE, exit, [this, here] { leave(here); }),
    };
    for (const Group& button : buttons) {
        if (button != buttons.front()) row.insertGap(BUTTON_GAP);
        row.insert(button);
    }
}

void SideMenu::showHistory() {
    game_.events.closeMenu.emit();
    if (game_.scenes.currentName() == scene::LOBBY) {
        game_.scenes.gotoScene(scene::HISTORY);
    } else {
        game_.overlay.showMessage("請返回大廳再查詢紀錄。");
    }
}

void SideMenu::contact() {
    contactSupport(game_);
    menu_.after(0ms, [this] { game_.events.closeMenu.emit(); });
}

// A question opens inside the menu: it lies above the buttons, and goes when the menu goes.
void SideMenu::leave(std::string_view openedIn) {
    if (openedIn == scene::LOBBY) {
        confirmExit(game_, menu_);
    } else if (openedIn == scene::TABLE) {
        game_.overlay.showConfirmation("確定要離開牌局，回到大廳嗎?", [this] { returnToLobby(); },
                                       {.parent = menu_});
    } else {
        returnToLobby();
    }
}

// The history is emptied first, since the lobby puts its own record there as it is shown.
void SideMenu::returnToLobby() {
    game_.backHistory.reset();
    game_.scenes.gotoScene(scene::LOBBY);
}

}  // namespace brivo
