/*
 * Tests ads, purchases, shares and reminders against a test plugin, and what the game does instead
 * when there is no plugin. `Native` gathers the outcomes of callbacks in `rewards` and `balances`,
 * so that a test can compare the whole sequence and notice a report too many. To lose the plugin,
 * a test stops the game, resets the pointer and relaunches, in that order.
 */
#include "services/logged_in.h"
#include "services/native/ad_offers.h"
#include "services/native/iab.h"

namespace brivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string PACKAGE = "com.velnor.brivo.app.products.diamond.";

struct Native : LoggedIn {
    void offer() {
        game().adOffers.offer("offer", [this](bool rewarded) { rewards.push_back(rewarded); });
        settle();
    }

    /// The diamonds that are on disk when the purchase is reported, or -1 when it fails.
    void buy(const std::string& name) {
        game().iab.purchase(PACKAGE + name, [this](bool bought, std::int64_t) {
            balances.push_back(bought ? *savedRecord()["player_info"]["diamond"].integer() : -1);
        });
    }

    std::vector<bool> rewards;
    std::vector<std::int64_t> balances;
};

TEST_F(Native, AnOfferPlaysTheAdThatFitsAndReportsItsReward) {
    offer();
    tapText("繼續 (10)");
    EXPECT_EQ(plugin->calls.back(), "showRewardedAds promptedRewarded");
    plugin->finishAd(true);

    offer();
    // Nobody taps this time: the countdown of 10 seconds runs out and the ad starts by itself.
    advance(11s);
    EXPECT_EQ(plugin->calls.back(), "showRewardedInterstitialAds promptedRewarded");
    plugin->finishAd(false);
    // A second end of the same ad must not be reported: the three offers give three rewards, the
    // last one false because no ad is there.
    plugin->finishAd(true);

    plugin->hasAd = plugin->hasInterstitial = false;
    offer();
    tapText("繼續");
    EXPECT_THAT(rewards, ElementsAre(true, false, false));
}

TEST_F(Native, WithoutAPluginAdsAreSimulatedAndPurchasesFail) {
    stop();
    plugin.reset();
    relaunch();
    EXPECT_EQ(server.sent.back().fields["device_id"], "zodiroru");

    game().nimbrasdk.showRewardedAds([this](bool rewarded) { rewards.push_back(rewarded); });
    // The checks are at 999, 1999 and 2000 ms after the start: the ad is still playing, then it
    // has paid its reward, and one millisecond later the next ad is available.
    advance(999ms);
    EXPECT_TRUE(showsText("Rewarded Ads is playing..."));
    EXPECT_THAT(rewards, IsEmpty());
    advance(1s);
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_FALSE(game().nimbrasdk.hasRewardedAds());
    advance(1ms);
    EXPECT_TRUE(game().nimbrasdk.hasRewardedAds());

    game().iab.prepareProductPrice();
    EXPECT_EQ(game().iab.getLocalPrice(PACKAGE + "pouch"), "HKD 2020.20");
    EXPECT_EQ(game().iab.getLocalPrice(PACKAGE + "pile"), "");
    buy("pile");
    EXPECT_THAT(balances, ElementsAre(-1));
}

TEST_F(Native, AShareGoesToThePluginOrElseToTheSystemsPopup) {
    std::vector<bool> results;
    const auto share = [&](const std::string& picture) {
        game().nimbrasdk.shareMessage("胡了", "牌型︰平胡", picture, [&](const PluginEvent& event) {
            results.push_back(event.result);
        });
    };
    share("/caches/share_1.jpg");
    EXPECT_EQ(plugin->calls.back(), "shareMessage 胡了 牌型︰平胡 /caches/share_1.jpg");
    EXPECT_THAT(device.shares, IsEmpty());

    stop();
    plugin.reset();
    relaunch();
    share("/caches/share_2.jpg");
    share("");
    // Asserted, because the lines below index into the list.
    ASSERT_EQ(device.shares.size(), 2);
    EXPECT_EQ(device.shares[0].message, "牌型︰平胡");
    EXPECT_EQ(device.shares[0].image, "/caches/share_2.jpg");
    EXPECT_EQ(device.shares[1].image, "");
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(Native, ASimulatedAdThatStartsAsAnotherEndsIsRewardedToo) {
    stop();
    plugin.reset();
    relaunch();
    for (const Millis pause : {900ms, 1999ms}) {
        game().adOffers.showPromptedRewardedAds(false,
                                                [this](bool won) { rewards.push_back(won); });
        // The second ad starts 900 ms after the first and is checked 1999 ms into its own time.
        // Both have paid by then, and the next ad is still a millisecond away.
        advance(pause);
    }
    EXPECT_THAT(rewards, ElementsAre(true, true));
    EXPECT_FALSE(game().nimbrasdk.hasRewardedAds());
}

TEST_F(Native, APurchaseIsOnDiskWithItsBonusBeforeItIsReported) {
    plugin->answers["purchaseWithGoogleBilling"] = {{"onPurchase", true}};
    buy("pile");
    buy("bag");
    scheduler.shiftClock(DAY + 1);
    buy("pouch");
    buy("no such package");
    // The balance runs on: 400, then 400 + 3125 = 3525, then 3525 + 780 = 4305. An unknown package
    // is reported as failed.
    EXPECT_THAT(balances, ElementsAre(400, 400 + 3125, 3525 + 780, -1));
    EXPECT_EQ(player().getData().info.lastPurchaseProductId, 2);
}

TEST_F(Native, OneAnswerOfTheStorePaysForOnePurchase) {
    buy("pile");
    // The first purchase is still waiting for the store, so this one fails at once. That is why -1
    // stands before the 400 that the answer brings for the pile.
    buy("crate");
    plugin->send({"onPurchase", true});
    buy("crate");
    plugin->send({"onPurchase", false});
    EXPECT_THAT(balances, ElementsAre(-1, 400, -1));
    EXPECT_EQ(player().getDiamond(), 400);
}

TEST_F(Native, PricesAreAskedForUntilTheStoreGivesSome) {
    // Calls made while the game started would spoil the count below.
    plugin->calls.clear();
    for (const auto& rows : {std::vector<ItemDetail>{}, {{PACKAGE + "box", "NT$1,790"}}, {}}) {
        plugin->answers["getItemsDetailWithGoogleBilling"] = {
            {.name = "onGetItemsDetail", .itemsDetail = rows}};
        game().iab.prepareProductPrice();
    }
    // The empty first answer leaves the game without prices, so it asks again. The second answer
    // has one, and the third round makes no call.
    EXPECT_EQ(plugin->calls.size(), 2);
    EXPECT_EQ(game().iab.getLocalPrice(PACKAGE + "box"), "NT$1,790");
}

TEST_F(Native, RemindersAreSetOnLeavingAndRemovedOnReturn) {
    struct Case {
        int hour;
        bool signedToday;
        std::int64_t delay;
    };
    // All three reminders fall at 19:00: 10 + 9 = 19 on the same day, while 20 + 23 and 10 + 33
    // both make 43, which is 19:00 on the next day.
    for (const auto [hour, signedToday, delay] :
         {Case{10, false, 9 * HOUR}, {20, false, 23 * HOUR}, {10, true, 33 * HOUR}}) {
        scheduler.shiftClock(atLocalHour(scheduler.now(), hour) - scheduler.now());
        // After signing at 10:00 the next sign is possible 14 hours later, at midnight, so today's
        // reminder is left out.
        player().setNextSignTime(signedToday ? scheduler.now() + 14 * HOUR : 0);
        // A bonus that is due already gets no reminder, and one that is a minute away does.
        player().setNextBonusTime(scheduler.now() + (signedToday ? 60 : 0));
        device.onSuspend.emit();
        EXPECT_EQ(plugin->notifications.at("signin").delaySeconds, delay);
        EXPECT_EQ(plugin->notifications.at("signin").repeatSeconds, DAY);
        EXPECT_EQ(plugin->notifications.contains("treasurebox"), signedToday);
        device.onResume.emit();
        EXPECT_THAT(plugin->notifications, IsEmpty());
    }
}

}  // namespace
}  // namespace brivo
