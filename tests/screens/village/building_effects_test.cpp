/*
 * Plays hands at the table to see that raised buildings change what a player earns and how often
 * luck helps. The fixture gives ample means, raise lifts a building by one level, play returns the
 * gain of one stacked hand, and luckyHandsIn counts lucky hands. Both tests measure without the
 * buildings first, then with them, and again after a new launch.
 */
#include "screens/match/table/deals.h"
#include "screens/village/village_fixture.h"

namespace brivo {
namespace {

using enum BuildingKey;

struct VillageEffects : VillageFixture {
    struct Earnings {
        ExpValue coins;
        std::int64_t exp;
    };

    VillageEffects() {
        player().setMoney(1e10);
        player().setDiamond(1000);
        reachLevel(15);
    }

    void raise(BuildingKey key) {
        upgrade(key);
        // Speeding up ends the wait at once, so the upgrade can be completed without time passing.
        press("left/speed_up_btn");
        press("left/complete_btn");
    }

    /// Takes a win if it is offered, and otherwise discards like a computer.
    Earnings play(const Deal& deal) {
        const Earnings before{player().getMoney(), player().getExp()};
        sitDown(stackWall(deal));
        // The condition also makes the player's move before it looks for the button of a finished
        // hand.
        advanceUntil([this] { return playLikeAComputer(), showsText("查看牌局"); });
        return {player().getMoney() - before.coins, player().getExp() - before.exp};
    }

    int luckyHandsIn(int hands) {
        int lucky = 0;
        for (int hand = 0; hand < hands; ++hand) {
            sitDown();
            // Read as soon as the player is seated; a value above 0 counts the hand as lucky.
            lucky += game().globals.MY_PROB > 0;
        }
        return lucky;
    }
};

TEST_F(VillageEffects, BadgeScrollAndCrownPayInTheNextHandAndAfterARestart) {
    const Earnings plainWin = play(SELF_DRAWN);
    EXPECT_EQ(plainWin.exp, 2);
    EXPECT_EQ(play(DRAWN).exp, 1);

    launchToQuietLobby();
    enter();
    for (const BuildingKey key : {Badge, Scroll, Crown}) raise(key);
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        const Earnings win = play(SELF_DRAWN);
        // Three players pay for a self-drawn win, and the bonus is 5% of one payment: 300 coins
        // would become 305, not 315.
        const ExpValue onePayment = plainWin.coins / 3;
        EXPECT_EQ(win.coins, plainWin.coins + onePayment * 5 / 100);
        EXPECT_EQ(win.exp, 2 * 250 / 100);
        // 1 * 250 / 100 is 2.5, cut to 2.
        EXPECT_EQ(play(DRAWN).exp, 2);
        // The second round does not enter the village, so the effects must outlast the launch by
        // themselves.
        launchToQuietLobby();
    }
}

TEST_F(VillageEffects, TheLuckyStarHelpsAWinningPlayerInSomeHandsAlsoAfterARestart) {
    // Luck comes by itself to a player who has been losing.
    for (int hand = 0; hand < 15; ++hand) player().insertHistoryData(HistoryEntry{.money = 100});
    enter();
    EXPECT_EQ(luckyHandsIn(30), 0);

    goTo(scene::VILLAGE);
    for (int level = 1; level < 10; ++level) raise(LuckyStar);
    ASSERT_TRUE(showsText("已經滿等") && showsText("30"));
    screenshot("village_far_end");
    // 30% of 30 hands is 9; the margin accepts 3 to 15, as luck is drawn at random.
    EXPECT_NEAR(luckyHandsIn(30), 9, 6);
    launchToQuietLobby();
    EXPECT_NEAR(luckyHandsIn(30), 9, 6);
}

}  // namespace
}  // namespace brivo
