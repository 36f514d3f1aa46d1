/*
 * Runs the diamond shop against a scripted store on several platforms. Shopper launches the game
 * and opens the shop, and storeAnswers plays the events that a store would send back. The tests
 * follow the bonus that is on offer, the diamonds credited and the product ids asked for. The last
 * one counts paints while the shop stands idle.
 */
#include <gmock/gmock.h>

#include "support/game_driver.h"

namespace brivo {
namespace {

using testing::Contains;

constexpr auto FIRST_BANNER = "img/purchase_first_banner.png";
constexpr auto DAILY_BANNER = "img/purchase_everyday_banner.png";
constexpr auto RESTORE = "img/purchase/restore.png";
constexpr auto CANCELLED = "很抱歉，您的購買已取消。如果您仍然想購買此物品，請重新進行購買。";

struct Shopper : GameDriver {
    explicit Shopper(const std::string& platform)
        : GameDriver({.system = {.platformName = platform}}) {
        // On Linux the plug-in stays empty, so a test that runs there must look before it uses it.
        if (platform != "Linux") plugin.emplace();
        launchToQuietLobby();
        tapImage("img/lobby/btn_topup.png");
    }

    void storeAnswers(const PluginEvent& event) {
        plugin->send(event);
        settle();
    }
};

TEST(DiamondShop, ShowsAndPaysTheFirstBonusThenNoneThenTheEverydayOne) {
    Shopper shop("Android");
    shop.storeAnswers(
        {.name = "onGetItemsDetail",
         .itemsDetail = {{"com.velnor.brivo.app.products.diamond.pile", "NT$70"},
                         {"com.velnor.brivo.app.products.diamond.crate", "IDR 1.999.000,00"}}});
    shop.screenshot("diamond_shop_first");
    EXPECT_TRUE(shop.showsImage(FIRST_BANNER));
    EXPECT_FALSE(shop.showsImage(DAILY_BANNER) || shop.showsImage(RESTORE));
    // The folder of the pack pictures goes with the bonus: x200 beside the first banner, x100 with
    // no banner and x120 beside the everyday one.
    EXPECT_TRUE(shop.showsImage("img/purchase/x200/btn_purchase_diamond_64.png"));

    shop.tapText("NT$70");
    EXPECT_EQ(shop.plugin->calls.back(),
              "purchaseWithGoogleBilling com.velnor.brivo.app.products.diamond.pile");
    shop.storeAnswers({.name = "onPurchase", .result = true});
    shop.screenshot("diamond_shop_thanks");
    EXPECT_TRUE(shop.showsTextWith("您獲得了400鑽石"));
    EXPECT_FALSE(shop.showsImage(FIRST_BANNER) || shop.showsImage(DAILY_BANNER));
    EXPECT_TRUE(shop.showsImage("img/purchase/x100/btn_purchase_diamond_4000.png"));

    // Just over a day after the purchase the everyday bonus begins.
    shop.scheduler.shiftClock(DAY + 1);
    shop.settle();
    EXPECT_TRUE(shop.showsImage(DAILY_BANNER));
    shop.tapImage("img/purchase/x120/btn_purchase_diamond_192.png");
    // The shop is left before the store answers, so the purchase has to be credited and announced
    // from the lobby.
    shop.pressBack();
    EXPECT_EQ(shop.sceneName(), scene::LOBBY);
    shop.storeAnswers({.name = "onPurchase", .result = true});
    EXPECT_TRUE(shop.showsTextWith("您獲得了780鑽石"));
    EXPECT_EQ(shop.savedRecord()["player_info"]["diamond"].integer(), 400 + 780);
}

TEST(DiamondShop, CreditsNothingForACancelledPurchaseOrWithoutAStore) {
    for (const char* platform : {"Android", "Linux"}) {
        Shopper shop(platform);
        shop.screenshot(std::string("diamond_shop_") + platform);
        shop.tapImage("img/purchase/x200/btn_purchase_diamond_800.png");
        // Android hears of the failure from its store; on Linux the tap alone must lead to the
        // same message.
        if (shop.plugin) shop.storeAnswers({.name = "onPurchase", .result = false});
        EXPECT_TRUE(shop.showsText(CANCELLED)) << platform;
        EXPECT_EQ(shop.player().getDiamond(), 0);
        // A purchase that failed does not use up the first bonus.
        EXPECT_TRUE(shop.showsImage(FIRST_BANNER));
    }
}

TEST(DiamondShop, HasARestoreLineAndItsOwnProductsOnIos) {
    Shopper shop("iPhone OS");
    shop.screenshot("diamond_shop_ios");
    shop.tapImage(RESTORE);
    EXPECT_TRUE(shop.showsTextWith("您的商品已經成功恢復"));
    shop.tapImage("img/purchase/x200/btn_purchase_diamond_1760.png");
    // The plug-in method has the same name on iOS; the product id is what differs.
    EXPECT_THAT(shop.plugin->calls,
                Contains("purchaseWithGoogleBilling com.harlune.brivo.product.gem.box"));
}

TEST(DiamondShop, RepaintsNothingWhileNothingChanges) {
    Shopper shop("Linux");
    // Flushing first keeps paints still due from opening the shop out of the count.
    shop.probe.flush();
    const int paints = shop.probe.paintCount();
    shop.advance(1s);
    shop.probe.flush();
    EXPECT_EQ(shop.probe.paintCount(), paints);
}

}  // namespace
}  // namespace brivo
