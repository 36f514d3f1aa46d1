/*
 * Checks which prompts meet a player on entering the lobby, and in what order: first the welcome
 * offer that doubles the coins for an ad, then the sign-in sheet, then a request for a review.
 * Each test launches the game itself, because what was shown or declined may be remembered for one
 * run or across launches. launch() begins a new run, while comeBack() enters the lobby again
 * within the same one.
 */
#include "screens/screen_test.h"

namespace brivo {
namespace {

using testing::Contains;

struct EnteringTheLobby : ScreenTest {
    // The plugin has to exist before launch(), since the welcome offer depends on an ad being
    // available.
    EnteringTheLobby() { plugin.emplace(); }

    bool showsWelcome() const { return showsTextWith("熱烈歡迎來到我們的遊戲！"); }
    bool showsSignIn() const { return showsImage("img/sign_view/bg.png"); }
    bool showsReview() const { return showsTextWith("您是否喜愛我們的遊戲呢？"); }

    void acceptOffer() {
        // The button's label carries a countdown and tapText() needs the exact text, so the tap
        // waits until it reads 8.
        advanceUntil([this] { return showsText("繼續 (8)"); });
        tapText("繼續 (8)");
    }

    void finishAd(bool rewarded) {
        plugin->finishAd(rewarded);
        settle();
    }

    void comeBack() {
        goTo(scene::COIN_SHOP);
        goTo(scene::LOBBY);
        settle();
    }

    // Records one hand with a gain of 0. That ends the welcome offer for later visits and makes a
    // review request possible.
    void playHand() { player().updatePlayerExtraData(0, false, false, 1); }
};

TEST_F(EnteringTheLobby, TheWelcomeAdDoublesTheCoinsOnceAndTheSignInFollowsOnceInARun) {
    launch();
    screenshot("welcome");
    acceptOffer();
    // The sign-in sheet is held back while the ad plays and follows once it has ended. The reward
    // turns 30,000 coins into 60,000.
    EXPECT_FALSE(showsSignIn());
    finishAd(true);
    EXPECT_EQ(player().getMoney(), 60'000);
    EXPECT_TRUE(showsSignIn());

    comeBack();
    EXPECT_FALSE(showsWelcome() || showsSignIn());

    // A new run brings the sign-in sheet again, but not the welcome offer, which has been used up
    // for good.
    launch();
    EXPECT_FALSE(showsWelcome());
    EXPECT_TRUE(showsSignIn());
    EXPECT_EQ(player().getMoney(), 60'000);
}

TEST_F(EnteringTheLobby, TheOfferComesAgainAfterAFailedAdUntilItIsDeclined) {
    launch();
    // An offer left alone for ten seconds starts its ad without a tap.
    advance(10s);
    EXPECT_EQ(plugin->calls.back(), "showRewardedInterstitialAds promptedRewarded");
    // A failed ad brings the offer back. Declining it leads on to the sign-in sheet, and the
    // refusal still holds after the next launch.
    finishAd(false);
    EXPECT_TRUE(showsText("抱歉，未能完成觀看廣告，請稍後再試！"));
    tapText("放棄");
    EXPECT_TRUE(showsSignIn());

    launch();
    EXPECT_FALSE(showsWelcome());
    EXPECT_EQ(player().getMoney(), 30'000);
}

TEST_F(EnteringTheLobby, NothingIsOfferedWithoutAnAdOrAfterTheFirstHand) {
    plugin->hasInterstitial = false;
    launch();
    EXPECT_FALSE(showsWelcome());

    plugin->hasInterstitial = true;
    playHand();
    comeBack();
    EXPECT_FALSE(showsWelcome());
}

TEST_F(EnteringTheLobby, AnOfferClosedFromOutsideComesAgainButNeverWhileItsAdPlays) {
    launch();
    // The prompt vanishes without an answer, so the offer counts as still open and returns on the
    // next visit.
    game().overlay.hidePrompts();
    comeBack();
    EXPECT_TRUE(showsWelcome());

    acceptOffer();
    comeBack();
    EXPECT_FALSE(showsWelcome() || showsSignIn());

    // The ad ends in the shop: the coins are credited there, but the sign-in sheet waits for the
    // lobby.
    goTo(scene::COIN_SHOP);
    finishAd(true);
    EXPECT_EQ(player().getMoney(), 60'000);
    EXPECT_FALSE(showsSignIn());
    goTo(scene::LOBBY);
    settle();
    EXPECT_TRUE(showsSignIn());
}

TEST_F(EnteringTheLobby, AReviewIsAskedForAfterAHandOnceAWeekUntilItIsGiven) {
    launch();
    playHand();
    // The sign-in sheet takes its turn after the offer, and the review request appears only when
    // that sheet is closed.
    tapText("放棄");
    EXPECT_FALSE(showsReview());
    tapText("點擊任意處關閉");
    settle();
    screenshot("review");
    tapText("可以更好");
    EXPECT_TRUE(showsTextWith("感謝您的反饋！"));

    // One minute short of a week is too early. With the last minute added the week is full, but
    // after a new launch it still takes a hand in that run before the question returns.
    scheduler.shiftClock(WEEK - MINUTE);
    comeBack();
    EXPECT_FALSE(showsReview());

    scheduler.shiftClock(MINUTE);
    launchToQuietLobby();
    EXPECT_FALSE(showsReview());
    playHand();
    comeBack();
    tapText("喜歡");
    EXPECT_THAT(plugin->calls, Contains("reviewApp").Times(1));

    // Liking the game settles the matter: even two weeks later the question stays away.
    scheduler.shiftClock(2 * WEEK);
    comeBack();
    EXPECT_FALSE(showsReview());
}

}  // namespace
}  // namespace brivo
