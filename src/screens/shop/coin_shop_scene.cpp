/*
 * Lays out the packs and carries a purchase through. A tap compares the price with the balance,
 * then either asks for consent or offers ways to get more diamonds. A confirmed purchase spends
 * the diamonds, credits the coins and relays to this same scene, so that the packs are worked out
 * anew.
 */
#include "screens/shop/coin_shop_scene.h"

#include <cmath>

#include "core/money_format.h"
#include "screens/panels/get_coin_view.h"
#include "services/player/mj_player_info.h"
#include "ui/relay_scene.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

struct Pack {
    int diamonds;
    Point position;
};

// The diamond count is price, exponent and part of the picture's name at once, so a new pack needs
// a picture named after its count.
constexpr Pack PACKS[] = {{200, {-235, -100}},
                          {600, {235, -100}},
                          {2500, {-470, 270}},
                          {5500, {0, 270}},
                          {12500, {470, 270}}};

constexpr Color COIN_YELLOW{0.977, 0.875, 0.012};

/// Every thousand diamonds multiply the entry minimum of the stage by ten.
ExpValue coinsFor(int diamonds, int stage) {
    // Dividing by 1000.0 keeps the fraction: 200 diamonds give 10^0.2, about 1.58 times the
    // minimum, and 2500 give 10^2.5, about 316 times. In whole numbers, 200 and 600 would both
    // give just the minimum.
    return stakeLevel(stage).scoreBound.min * std::pow(10, diamonds / 1000.0);
}

void buy(const Game& game, int diamonds, const ExpValue& coins) {
    // Spending comes first and can fail even after the check in askToBuy(); no coins are credited
    // then.
    if (!game.player.useDiamond(diamonds)) {
        return game.overlay.showMessage("購買失敗，請重新再試。");
    }
    game.player.recharge(coins);
    game.overlay.showMessage("恭喜你，" + coins.format() + " 金幣已經加到你的帳號中，謝謝！");
    // The new coins may qualify for a higher stage, and so for larger packs.
    relayTo(game.scenes, scene::COIN_SHOP);
}

void offerMoreDiamonds(const Game& game) {
    const auto showWays = [&game](const PromptResult&) {
        showGetCoinView(game, GetCoinFilter::Diamond);
    };
    game.overlay.showPrompt(
        "你並沒有足夠鑽石，要立刻補充鑽石嗎？",
        {{.text = "取消", .bgColor = grey(0.5)}, {.text = "確定", .callback = showWays}});
}

void askToBuy(const Game& game, int diamonds, const ExpValue& coins) {
    // A balance that equals the price is enough.
    if (diamonds > game.player.getDiamond()) return offerMoreDiamonds(game);
    game.overlay.showConfirmation("你確定需要花費 " + money_format::format(diamonds) +
                                      " 鑽石購買 " + coins.format() + " 金幣嗎？",
                                  [=, &game] { buy(game, diamonds, coins); });
}

void addPack(const Game& game, const Group& parent, const Pack& pack) {
    // Worked out once per tile, so the amount shown, asked about and credited is the same.
    const ExpValue coins = coinsFor(pack.diamonds, game.player.getCurrentGameLevel());
    const Group tile = parent.addGroup().at(pack.position);
    tile.addImage("img/btn_purchase" + std::to_string(pack.diamonds) + ".png", {460, 341});
    tile.onTap([&game, diamonds = pack.diamonds, coins] { askToBuy(game, diamonds, coins); });

    const Group line = tile.addGroup().anchored(CENTRE).at({0, 10});
    line.addImage(getCoinIconPath("m"), {53, 55}).at({-60, 0});
    line.addText(coins.format(),
                 {.size = 48, .bold = true, .color = COIN_YELLOW, .emboss = Emboss{}})
        .anchored(LEFT)
        .at({-20, 0});
}

}  // namespace

void CoinShopScene::build(const Group& centre) {
    for (const Pack& pack : PACKS) addPack(game(), centre, pack);
}

}  // namespace brivo
