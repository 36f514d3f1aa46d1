/*
 * Checks the treasure tab: how gold fills the vault, is collected, and can be doubled by watching
 * an ad. Most tests begin with openFullVault(), which also notes the player's money, and then read
 * gain() against that note. The plugin stands in for the ad and decides whether an offer appears
 * and how it ends, while the server can hold back the answer to a collection.
 */
#include "screens/alliance/alliance_fixture.h"

namespace brivo {
namespace {

struct GoldVault : AllianceFixture {
    // Without an ad this is the whole message. With one, the same sentence opens the offer, so
    // tests that want the plain message also check that the offer's decline button is absent.
    static constexpr auto COLLECTED = "恭喜你！ 你已經成功從寶箱領取 5,000 金幣！";

    /// An ally and the gold egg have had three hours to fill it.
    void openFullVault() {
        enter();
        tap("alliance/confirm_btn");
        pressBack();
        // The time passes while the player is in the lobby, and the second entry reads the vault
        // as it stands afterwards.
        scheduler.shiftClock(3 * HOUR);
        enter();
        openTab("treasure");
        // Noted last, so that gain() counts nothing but what collecting and the ad bring in.
        coinsBefore = player().getMoney();
    }
    ExpValue gain() const { return player().getMoney() - coinsBefore; }

    ExpValue coinsBefore;
};

TEST_F(GoldVault, FillsIsCollectedAndDoubled) {
    openFullVault();
    EXPECT_TRUE(showsText("5,000/5,000"));
    EXPECT_TRUE(shows("treasure/gold_box_open"));
    screenshot("vault_full");
    const ExpValue countedBefore = player().getPlayerAchievement(Counter::GetCoinCount);

    tap("treasure/collect_on_bg");
    EXPECT_EQ(gain(), 5000);
    EXPECT_TRUE(showsText(std::string(COLLECTED) + "立即觀看廣告將獎勵翻倍 - 一次性優惠！"));
    screenshot("vault_offer");
    // Nothing is tapped: the offer runs on to its ad by itself. Meanwhile the ten-minute wait
    // drops to 9 minutes 50 seconds.
    advance(10s);
    EXPECT_TRUE(showsText("0/5,000"));
    EXPECT_TRUE(shows("treasure/gold_box_close"));
    EXPECT_TRUE(showsText("9分50秒"));
    screenshot("vault_waiting");

    // The player leaves before the ad ends. The second 5,000 must still arrive, and the coin
    // counter must include both credits.
    pressBack();
    plugin->finishAd(true);
    settle();
    EXPECT_TRUE(showsText("恭喜！您的獎勵已經翻倍！祝您遊戲愉快！"));
    EXPECT_EQ(gain(), 10'000);
    EXPECT_EQ(player().getPlayerAchievement(Counter::GetCoinCount) - countedBefore, 10'000);
}

TEST_F(GoldVault, AFailedAdLeavesTheFirstCredit) {
    openFullVault();
    tap("treasure/collect_on_bg");
    advance(10s);
    plugin->finishAd(false);
    settle();
    EXPECT_TRUE(showsText("抱歉！您的廣告觀看失敗！"));
    EXPECT_EQ(gain(), 5000);
}

TEST_F(GoldVault, WithoutAnAdThereIsOnlyAToast) {
    plugin->hasInterstitial = false;
    openFullVault();
    tap("treasure/collect_on_bg");
    EXPECT_TRUE(showsText(COLLECTED));
    EXPECT_FALSE(showsText("放棄"));
}

TEST_F(GoldVault, AnAnswerAfterLeavingIsCreditedWithoutAnOffer) {
    openFullVault();
    // The answer comes a second after the tap, when the screen is already closed. The gold is
    // credited all the same, but no offer follows although an ad is available.
    server.once("alliance_collect_money", Fault::delayAnswer(1s));
    tap("treasure/collect_on_bg");
    pressBack();
    settle();
    EXPECT_EQ(gain(), 5000);
    EXPECT_TRUE(showsText(COLLECTED));
    EXPECT_FALSE(showsText("放棄"));
    EXPECT_FALSE(lobbyHasDot());
}

TEST_F(GoldVault, CountsDownBehindOtherTabsAndOpensASecondAfterZero) {
    // Three seconds are left on entry. After two, spent on another tab, the text reads 1; after
    // three it reads 0 and the vault is still shut; only the fourth second brings the collect
    // button and the dot.
    enterWith(info({{"next_collect_time_left", 3}}));
    advance(2s);
    openTab("treasure");
    EXPECT_TRUE(showsText("1秒"));
    advance(1s);
    EXPECT_TRUE(showsText("0秒"));
    EXPECT_FALSE(shows("treasure/collect_on_bg"));
    EXPECT_FALSE(hasDot(art("left/treasure_on")));
    advance(1s);
    EXPECT_FALSE(shows("treasure/collect_off_bg"));
    EXPECT_TRUE(shows("treasure/collect_on_bg"));
    EXPECT_TRUE(hasDot(art("left/treasure_on")));
}

}  // namespace
}  // namespace brivo
