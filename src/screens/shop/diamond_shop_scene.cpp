/*
 * Builds the tiles in catalogue order beneath the place of two banners, then keeps them current by
 * polling. Each visit asks for the prices, updates at once and then again on every frame, so a
 * change in the player record needs no event to reach the screen.
 */
#include "screens/shop/diamond_shop_scene.h"

#include "services/native/iab.h"
#include "services/player/mj_player_info.h"

namespace brivo {
namespace {

/// In the order of the catalogue.
constexpr std::array<Point, 5> SLOTS{{{0, 66}, {470, 66}, {-470, 436}, {0, 436}, {470, 436}}};

constexpr auto RESTORE_QUESTION =
    "現在您是否需要恢復在之前裝置上購買的商品？這將讓您在新裝置上繼續享受它們帶來的好處和價值。";

// Both banners take the same spot and start hidden; update() shows one of them at most.
Image addBanner(const Group& centre, std::string_view image) {
    return centre.addImage(image, {748, 131}).at({0, -320}).hidden();
}

}  // namespace

void DiamondShopScene::build(const Group& centre) {
    if (game().device.info().isIos()) addRestoreLine();
    firstPurchaseBanner_ = addBanner(centre, "img/purchase_first_banner.png");
    dailyPurchaseBanner_ = addBanner(centre, "img/purchase_everyday_banner.png");

    const Group tileGroup = centre.addGroup().anchored(CENTRE).at({0, 120});
    // Slot i takes product i, so reordering the catalogue moves the tiles, and a sixth product
    // would get none.
    for (std::size_t i = 0; i < SLOTS.size(); ++i) {
        tiles_.emplace_back(game(), game().iab.products().at(i), tileGroup, SLOTS[i]);
    }
}

void DiamondShopScene::enter() {
    game().iab.prepareProductPrice();
    update();
    // The subscription goes to whileShown(), and enter() starts it anew at each visit.
    game().scheduler.eachFrame([this] { update(); }).addTo(whileShown());
}

/// Diamonds are kept with the account, so the store has nothing to give back.
void DiamondShopScene::addRestoreLine() {
    const Group line = view().addGroup().anchored(CENTRE).pinned(BOTTOM, {0, -25.2});
    line.addText(RESTORE_QUESTION).anchored(RIGHT);
    const auto confirm = [&overlay = game().overlay] {
        overlay.showMessage("恭喜！您的商品已經成功恢復。現在您可以繼續享受它帶來的樂趣和價值。");
    };
    line.addImage("img/purchase/restore.png", {133, 42}).anchored(LEFT).at({5, 0}).onTap(confirm);
}

void DiamondShopScene::update() {
    const MjPlayerInfo& player = game().player;
    firstPurchaseBanner_.setVisible(player.canFirstPurchase());
    // The first purchase takes precedence: when both bonuses are open, this banner stays hidden.
    dailyPurchaseBanner_.setVisible(!player.canFirstPurchase() && player.canEverydayPurchase());
    for (DiamondTile& tile : tiles_) tile.update();
}

}  // namespace brivo
