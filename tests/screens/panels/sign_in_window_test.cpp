/*
 * Signs the player in on the days of the reward cycle, with answers from the server that are
 * ordinary, scripted, late or wrong. The window asks the server for the present day when it opens,
 * and a tap on a day sends the sign-in; the day in the answer decides the reward. After the
 * payment an ad may double it, which the player can decline or let a countdown of ten seconds
 * decide. Payment and doubling must both work after the window has gone.
 */
#include "screens/panels/sign_in_window.h"

#include "screens/screen_test.h"

namespace brivo {
namespace {

using testing::Contains;

struct SignInPanel : InLobby {
    static std::string plain(int day) { return "img/sign_view/day" + std::to_string(day) + ".png"; }
    static std::string lit(int day) {
        return "img/sign_view/day" + std::to_string(day) + "_highlight.png";
    }
    // The day is taken as Json so that a test can also pass one that is not a number.
    static Fault signedDay(Json day) {
        return Fault::answer(Json::object({{"today_day", day}, {"next_sign", "600"}}));
    }

    void open() {
        openWindow<SignInWindow>(game());
        settle();
    }

    // Scripts the next sign_info answer, so it has to come before the window opens. The day is
    // sent as a text and the last signed day as a number.
    void openOn(int today, int signedUpTo) {
        server.once("sign_info", Fault::answer(Json::object({{"today_day", std::to_string(today)},
                                                             {"sign_up_to", signedUpTo}})));
        open();
    }

    void sign(int day) {
        openOn(day, day - 1);
        server.once("sign_sign", signedDay(day));
        tapImage(lit(day));
    }

    bool isOpen() const { return showsImage("img/sign_view/bg.png"); }
    std::size_t seals() const { return images("img/sign_view/seal.png").size(); }
};

TEST_F(SignInPanel, PaysTodayOnceAndTomorrowAgain) {
    open();
    tapImage(lit(1));
    screenshot("sign_in_offer");
    // The reward is already saved while the offer to double it is still open.
    EXPECT_EQ(savedRecord()["player_info"]["diamond"].integer(), 5);
    tapText("放棄");
    EXPECT_FALSE(isOpen());

    open();
    EXPECT_EQ(seals(), 1);
    EXPECT_EQ(watchPulse(lit(1)).changes, 0);
    tapImage(lit(1));
    EXPECT_TRUE(showsTextWith("您今天已經成功簽到了"));
    EXPECT_EQ(player().getDiamond(), 5);

    const std::chrono::seconds untilTomorrow(player().getNextSignTime() - scheduler.now());
    // Stops the game until a second after the next sign-in time. The new launch brings up the
    // window by itself, with day 2 as today, and 30000 + 5000 gives 35000.
    stop();
    advance(untilTomorrow + 1s);
    launch();
    settle();
    tapImage(lit(2));
    EXPECT_TRUE(showsTextWith("獲得了5,000 金幣獎勵。"));
    EXPECT_EQ(player().getMoney(), 35000);
}

TEST_F(SignInPanel, ShowsTheCycleWithTheCoinsOfThePlayersStage) {
    player().setMoney(600000);
    openOn(4, 3);
    screenshot("sign_in");
    EXPECT_THAT(texts(), Contains("500,000").Times(5));
    EXPECT_EQ(seals(), 3);
    // Today's picture has to swell smoothly: many changes over several sizes, while a day already
    // signed stands still.
    const Pulse today = watchPulse(lit(4));
    EXPECT_GE(today.changes, 30);
    EXPECT_GE(today.sizes, 8);
    // Neither a past nor a future day may send a request; both are answered with a message.
    tapImage(plain(3));
    EXPECT_TRUE(showsTextWith("您已經成功簽到了"));
    tapImage(plain(5));
    EXPECT_TRUE(showsTextWith("還沒到達簽到的日期"));
    EXPECT_TRUE(server.sentOf("sign_sign").empty());
}

TEST_F(SignInPanel, AnAdDoublesTheAmountThatWasPaid) {
    // At 48000 the reward is 5,000. Paying it makes 53000, which reaches the next stage, so the
    // window now shows 50,000. The ad must still add the 5,000 that was paid: 58000.
    player().setMoney(48000);
    sign(3);
    EXPECT_THAT(texts(), Contains("50,000").Times(5));
    tapText("繼續 (10)");
    // Leaves the screen while the ad is still running, so the doubling cannot depend on the
    // window.
    goTo(scene::HISTORY);
    settle();
    plugin->finishAd(true);
    settle();
    EXPECT_TRUE(showsTextWith("您的獎勵已經翻倍"));
    EXPECT_EQ(player().getMoney(), 58000);
}

TEST_F(SignInPanel, WithoutAnAdTheRewardStaysSingle) {
    sign(7);
    plugin->hasInterstitial = false;
    // Just longer than the countdown, which then goes on to the ad by itself and finds none.
    advance(10500ms);
    EXPECT_TRUE(showsTextWith("您的獎勵翻倍失敗"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(player().getDiamond(), 100);

    waitForToasts();
    // With no ad to show, the reward comes with a plain message and no offer, and 100 becomes 200.
    sign(7);
    screenshot("sign_in_toast");
    EXPECT_TRUE(showsTextWith("獲得了100 鑽石獎勵。"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(player().getDiamond(), 200);
}

TEST_F(SignInPanel, PaysAfterTheWindowHasClosed) {
    server.once("sign_info", Fault::delayAnswer(2s));
    server.once("sign_sign", Fault::delayAnswer(2s));
    open();
    // The window does not yet know which day it is, so a tap on day 6 is sent as well. The reward
    // is the 5 diamonds of day 1, by the server's answer.
    tapImage(plain(6));
    tapOutside();
    advance(2s);
    EXPECT_EQ(player().getDiamond(), 5);
    EXPECT_TRUE(showsTextWith("獲得了5 鑽石獎勵。"));
    EXPECT_FALSE(showsText("放棄"));
}

TEST_F(SignInPanel, AnErrorOrADayThatIsNoneChangesNothing) {
    const EpochSeconds nextSignTime = player().getNextSignTime();
    openOn(9, 8);
    // An error, days 0 and 8 outside the cycle of seven, and a text. All four requests are sent,
    // yet none may pay, set a seal or take over the next sign-in time that the three answers
    // carry.
    for (const Fault& fault :
         {Fault::error("sign_sign_1"), signedDay(0), signedDay(8), signedDay("x")}) {
        server.once("sign_sign", fault);
        tapImage(plain(1));
    }
    EXPECT_EQ(server.sentOf("sign_sign").size(), 4);
    EXPECT_EQ(seals(), 0);
    EXPECT_EQ(player().getDiamond(), 0);
    EXPECT_EQ(player().getMoney(), 30000);
    EXPECT_EQ(player().getNextSignTime(), nextSignTime);
}

}  // namespace
}  // namespace brivo
