/*
 * Sends finished hands to the router and checks whether the dice, the final settlement or the
 * lobby follows. The fixture defines its own table scene, which copies the incoming round data
 * into `hand`. A test waits for that table, changes `hand` as if it had been played, and passes it
 * back through HandParams. `hand` is therefore up to date only once the table has been reached.
 */
#include "screens/match/between_hands.h"
#include "services/native/nimbra_sdk.h"

namespace brivo {
namespace {

/// Its table plays nothing and only notes the hand that it is opened with, so that the test can
/// decide how each one ends.
struct HandRouter : BetweenHands {
    struct EmptyTable : Scene {
        // Keeps a reference to the fixture's member, so what is noted remains after the scene is
        // destroyed.
        explicit EmptyTable(RoundData& noted) : hand(noted) {}
        void create() override { hand = params<HandParams>().roundData; }
        RoundData& hand;
    };

    HandRouter() {
        game().scenes.define(scene::TABLE, [this] { return std::make_unique<EmptyTable>(hand); });
    }

    RoundData hand;
};

TEST_F(HandRouter, LeadsThroughSixteenHandsAndAContinuationToTheSettlement) {
    player().setPlayerSpeed(0ms);
    goTo(scene::HAND_ROUTER);
    EXPECT_TRUE(game().nimbrasdk.hasPlayedGame());
    std::string played;
    while (sceneName() == scene::DICE_ROLL) {
        waitFor(scene::TABLE);
        // Writes wind, round and extension as three digits: wind 4, round 4 with one continuation
        // becomes 441.
        played += std::to_string(100 * hand.wind + 10 * hand.round + hand.extension) + " ";
        // Only the sixteenth hand is tied, and only the first time. The banker then plays it once
        // more, and the second, untied ending closes the game.
        hand.isTied = hand.wind == 4 && hand.round == 4 && hand.extension == 0;
        hand.score[SeatName::B] += 100;
        goTo(scene::HAND_ROUTER, HandParams{hand});
    }
    EXPECT_EQ(played, "110 120 130 140 210 220 230 240 310 320 330 340 410 420 430 440 441 ");
    // Seventeen hands take one throw each, and the first takes another to settle the winds.
    EXPECT_THAT(audio.played, testing::Contains("dice").Times(18));
    EXPECT_EQ(sceneName(), scene::FINAL_SETTLEMENT);
    EXPECT_TRUE(showsText("+1,700"));

    hand.score[SeatName::B] = 900;
    // `hand` still describes the last, untied hand, so the router goes straight to the settlement.
    // The new score tells a fresh screen from the old one, which would still show +1,700.
    goTo(scene::HAND_ROUTER, HandParams{hand});
    EXPECT_TRUE(showsText("+900")) << "the next game's settlement is built anew";
}

TEST_F(HandRouter, SettlesWithTheCoinsThatTheGameBeganWithThoughAnAdPaidMore) {
    player().setMoney(45'000);
    goTo(scene::HAND_ROUTER);
    waitFor(scene::TABLE);
    // The win brings the coins to 52,200 and the ad adds another 7,200, which makes 59,400.
    // Subtracting the score from that would give 52,200, so the 45,000 expected below must have
    // been remembered from the start.
    player().setMoney(45'000 + 7'200);
    hand.wind = hand.round = 4;
    hand.score[SeatName::B] = 7'200;
    const ScoringResult lastHand{.roundData = hand,
                                 .tileList = {.handList = {19, 20}, .lastTile = 21},
                                 .playerInfoData = {{{SeatName::R, "", 0, {}, -7'200},
                                                     {SeatName::T},
                                                     {SeatName::L},
                                                     {SeatName::B, "", 52'200, {}, 7'200}}}};
    goTo(scene::HAND_RESULT, HandResultParams{lastHand, /*shouldReward=*/true});
    settle();
    EXPECT_EQ(player().getMoney(), 59'400);
    tapImage("img/games_next_btn.png");
    ASSERT_EQ(sceneName(), scene::FINAL_SETTLEMENT);
    EXPECT_TRUE(showsText("45,000"));
    EXPECT_TRUE(showsText("+7,200"));
    EXPECT_TRUE(showsText("59,400"));
}

TEST_F(HandRouter, StakesAPoorComputerAnewButSendsAPoorPlayerToTheLobby) {
    const HandParams midGame{{.isBankerDecided = true, .wind = 2}};
    // The limit is 5,000: a computer with 4,999 gets new coins, while one with exactly 5,000 keeps
    // its own.
    seat(SeatName::R).setMoney(4'999);
    seat(SeatName::T).setMoney(5'000);
    player().setMoney(5'000);
    // Puts the lobby into the back history, so the back key would have somewhere to go; the dice
    // scene must stay nonetheless.
    game().backHistory.setBackHistory({BackRecord::SceneName{scene::LOBBY}});
    goTo(scene::HAND_ROUTER, midGame);
    pressBack();
    EXPECT_EQ(sceneName(), scene::DICE_ROLL);
    EXPECT_EQ(seat(SeatName::R).money(), game().globals.AI_BEGIN_SCORE);
    EXPECT_EQ(seat(SeatName::T).money(), 5'000);

    player().setMoney(4'999);
    goTo(scene::HAND_ROUTER, midGame);
    EXPECT_EQ(sceneName(), scene::LOBBY);
    EXPECT_TRUE(showsText("你不符合進入此區條件。"));
}

}  // namespace
}  // namespace brivo
