/*
 * Assembles the bar from pictures, texts and tap areas laid over one background. The name, level,
 * coins and diamonds go through follow(), which fills a text and refills it when info_changed
 * fires. Taps open a window, lead to a shop or send the back event. The handlers keep a reference
 * to game, which must therefore outlive the bar.
 */
#include "screens/panels/top_bar_ui.h"

#include "core/money_format.h"
#include "screens/panels/line_styles.h"
#include "screens/panels/rename_window.h"
#include "screens/panels/setting_window.h"
#include "services/game.h"
#include "services/player/mj_player_info.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr Color LEVEL_GOLD{0.925, 0.797, 0.355};

// Sets the text once by hand, since a label made empty would otherwise stay blank until the event
// next fires.
void follow(const Game& game, const Text& label, std::function<std::string()> read) {
    label.setText(read());
    label.keep(game.events.info_changed.listen([=] { label.setText(read()); }));
}

// The scene is looked up at the tap, not when the bar is built. From the lobby or either shop the
// way is open, so a player can pass from one shop to the other; elsewhere the refusal is shown and
// the scene stays.
void enterShop(const Game& game, std::string_view shop, const std::string& refusal) {
    const std::string& here = game.scenes.currentName();
    if (here == scene::LOBBY || here == scene::COIN_SHOP || here == scene::DIAMOND_SHOP) {
        game.scenes.gotoScene(shop);
    } else {
        game.overlay.showMessage(refusal);
    }
}

void addBackground(const Group& bar) {
    constexpr auto PICTURE = "img/lobby/top_bg.png";
    // On a screen wider than the picture, its outermost column carries the bar on to the edges.
    for (const double side : {-1, 1}) {
        // Reaches one unit under the picture, to leave no seam. If W_HALF is 960 and the screen is
        // 2200 wide, the right wing starts at 959 and is 1100 - 960 + 1 = 141 wide, so it ends at
        // 1100, the screen's edge.
        const Image wing = bar.addImage(PICTURE, {})
                               .anchored(side < 0 ? TOP_RIGHT : TOP_LEFT)
                               .at({side * (W_HALF - 1), 0});
        wing.setPart(PICTURE, {0, 0, 1, TOP_BAR_SIZE.height});
        wing.layOut([wing](const Rect& screen) {
            wing.setSize({screen.width / 2 - W_HALF + 1, TOP_BAR_SIZE.height});
        });
    }
    // Added after the wings, so that it covers their overlap.
    bar.addImage(PICTURE, TOP_BAR_SIZE).anchored(TOP);
}

void addCornerButton(const Game& game, const Group& bar) {
    // Read once, while the bar is built: the bar's scene must already be the current one by then,
    // or the corner gets the wrong button.
    const bool inLobby = game.scenes.currentName() == scene::LOBBY;
    const Image button =
        bar.addImage(inLobby ? "img/lobby/btn_setting.png" : "img/lobby/btn_back.png", {86, 83})
            .at({-643, 98});
    if (inLobby) {
        button.onTap([&game] { openWindow<SettingWindow>(game); });
    } else {
        button.onTap([&game] { game.events.callBackKey.emit(); });
    }
}

void addName(const Game& game, const Group& bar) {
    const Group box = bar.addContainer({220, 40}).anchored(LEFT).at({-450, 60});
    const Text name = box.addText("", embossedLine(36, 0)).anchored(LEFT).at({-110, 0});
    follow(game, name, [&game] { return game.player.getName(); });
    bar.addImage("img/lobby/btn_rename.png", {26, 32}).at({-200, 57});
    // Spans -460 to -180 across, so the name and the icon beside it both open the window.
    bar.addHitArea({280, 50}).at({-320, 60}).onTap([&game] { openWindow<RenameWindow>(game); });
}

void addLevel(const Game& game, const Group& bar) {
    const Text level =
        addAlignedText(bar, "", {-450, 120}, embossedLine(36, 220, LEVEL_GOLD, Align::Left));
    follow(game, level, [&game] { return std::to_string(game.player.getLevel()) + "級"; });
    bar.addHitArea({280, 50}).at({-320, 120}).onTap([] {});
}

void addCoins(const Game& game, const Group& bar) {
    bar.addImage(getCoinIconPath("m"), {53, 55}).at({200, 88});
    const Text coins = bar.addText("", embossedLine(42, 260)).at({370, 85});
    follow(game, coins, [&game] { return game.player.getMoney().format(); });
    bar.addImage("img/lobby/btn_add.png", {32, 32}).at({520, 90});
    // Spans 160 to 540 across, which takes in the coin, the amount and the plus sign.
    bar.addHitArea({380, 100}).at({350, 90}).onTap([&game] {
        enterShop(game, scene::COIN_SHOP, "請返回大廳再購買金幣。");
    });
}

void addDiamonds(const Game& game, const Group& bar) {
    bar.addImage("img/lobby/icon_diamond.png", {83, 82}).at({620, 55});
    const Text diamonds = bar.addText("", embossedLine(36, 130)).at({610, 118});
    follow(game, diamonds,
           [&game] { return money_format::format(static_cast<double>(game.player.getDiamond())); });
    bar.addHitArea({100, 120}).at({620, 80}).onTap([&game] {
        enterShop(game, scene::DIAMOND_SHOP, "請返回大廳再購買鑽石。");
    });
}

}  // namespace

Group addTopBar(const Game& game, const Group& parent) {
    const Group bar = parent.addGroup().pinned(TOP);
    addBackground(bar);
    bar.addImage(AVATAR, {121, 122}).at({-522, 80});
    addCornerButton(game, bar);
    bar.addImage("img/lobby/logo.png", {302, 164}).at({0, 95});
    addName(game, bar);
    addLevel(game, bar);
    addCoins(game, bar);
    addDiamonds(game, bar);
    return bar;
}

}  // namespace brivo
