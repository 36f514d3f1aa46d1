/*
 * Plays short stacked hands to their end and follows the callouts, the settlement, the prompt and
 * the ad. playOut() deals, notes the coins and makes the player's move, and playToEndPrompt() goes
 * on to the prompt. gain() compares against the coins noted last, so a test that does not use
 * these helpers must set coinsBefore itself. The ad's outcome arrives only when a test calls
 * finishAd().
 */
#include "screens/match/table/at_the_table.h"
#include "screens/match/table/ending_texts.h"
#include "services/seats/game_manager.h"
#include "services/village/building_cache.h"

namespace brivo {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view WAITS_FOR_NINE = "123 456 ABC DEF JKL 9";
// The player draws the 9 and discards it into the right seat's wait, so the player pays. In the
// next hand the top seat draws it instead, and the player's coins are not touched.
constexpr Deal DEALT_IN{.r = WAITS_FOR_NINE, .draws = "9"};
constexpr Deal WON_BY_OTHERS{.r = WAITS_FOR_NINE, .draws = "9", .banker = T};

class TableEnding : public AtTheTable {
protected:
    TableEnding() { plugin.emplace(); }

    void playOut(const Deal& hand) {
        deal(hand);
        // Noted after the deal but before the move, so gain() holds only what the ending changes;
        // a loss makes it negative.
        coinsBefore = player().getMoney();
        if (table().seat(B).offer()) answer(BidAction::Win);
        if (table().seat(B).awaitsDiscard()) discard("9");
    }

    void playToEndPrompt(const Deal& hand) {
        playOut(hand);
        waitForEndPrompt();
    }

    ExpValue gain() const { return player().getMoney() - coinsBefore; }

    ExpValue coinsBefore;
};

TEST_F(TableEnding, ThePromptFitsTheResultAndTheOffer) {
    struct Case {
        Deal deal;
        bool hasAd;
        const EndingTexts& messages;
        bool offers = false;
    };
    const Case cases[] = {{SELF_DRAWN, true, WIN_OFFER_TEXTS, true},
                          {DEALT_IN, true, LOSS_OFFER_TEXTS, true},
                          {SELF_DRAWN, false, WIN_TEXTS},
                          {DEALT_IN, false, LOSS_TEXTS},
                          {WON_BY_OTHERS, true, NO_CHANGE_TEXTS},
                          {DRAWN, true, NO_CHANGE_TEXTS}};
    for (const Case& ending : cases) {
        SCOPED_TRACE(&ending - cases);
        plugin->hasInterstitial = ending.hasAd;
        playToEndPrompt(ending.deal);
        // One of the texts that fit the result is enough, whichever the prompt has picked.
        EXPECT_TRUE(
            std::ranges::any_of(ending.messages, [&](auto text) { return showsText(text); }));
        EXPECT_EQ(showsText("放棄獎勵"), ending.offers);
        // Only a prompt with an offer counts down.
        EXPECT_TRUE(showsText(ending.offers ? "繼續 (10)" : "繼續"));
    }
}

TEST_F(TableEnding, AWinIsSettledWhenItsCalloutsAreThrough) {
    playOut(DEALT_IN);
    const SeatRecord& winner = game().gameManager.getPlayerBySeatName(R);
    const ExpValue winnersCoins = winner.money();
    EXPECT_EQ(timesPlayed("hu"), 1);
    // At this moment the callouts are still on screen, and the coins must not have moved yet.
    advance(1150ms);
    EXPECT_THAT(glyphs("b"), ElementsAre(5, 6));
    EXPECT_THAT(glyphs("s"), ElementsAre(11, 12));
    EXPECT_EQ(gain(), 0);
    screenshots("ending_callouts");

    waitForEndPrompt();
    screenshots("ending_prompt");
    EXPECT_LT(gain(), 0);
    // gain() is negative here, so the winner has received exactly what the player lost.
    EXPECT_EQ(winner.money(), winnersCoins - gain());
    const HistoryEntry entry = player().getBattleLogs().at(0);
    EXPECT_EQ(std::tuple(entry.money, entry.winnerName, entry.loserName),
              std::tuple(gain(), winner.name(), player().getName()));

    tapText("查看牌局");
    // Twice the prompt's ten seconds: while the table is being viewed, the countdown must not
    // start the ad or move on.
    advance(20s);
    EXPECT_FALSE(showsText("查看牌局"));
    screenshots("ending_viewed");
    // The menu button brings the prompt back here instead of opening the menu, so the way to the
    // lobby is not shown.
    tapImage("img/game_menu_btn.png");
    EXPECT_FALSE(showsText("回到大廳"));
    tapText("放棄獎勵");
    EXPECT_EQ(sceneName(), scene::HAND_RESULT);
    EXPECT_EQ(gain(), entry.money);
}

TEST_F(TableEnding, ADrawnHandIsBookedAtOnceAndTheBankerKeepsTheDeal) {
    launchToQuietLobby();
    // Sits down directly because deal() passes only the round, and here the banker has to count as
    // decided already.
    sitDown(stackWall(DRAWN), {.isBankerDecided = true});
    runUntilWaiting();
    discard("9");
    EXPECT_EQ(timesPlayed("huang_zhuang"), 1);
    EXPECT_TRUE(player().getBattleLogs().at(0).isTied);
    // The experience after a drawn hand is just the building's share.
    EXPECT_EQ(player().getExp(), game().buildings.getBuildingEffect(BuildingKey::Scroll));
    advance(1100ms);
    EXPECT_THAT(glyphs("b"), ElementsAre(9, 10));
    screenshots("ending_drawn");

    waitForEndPrompt();
    tapText("繼續");
    waitFor(scene::TABLE);
    EXPECT_TRUE(showsText("東風東局") && showsText("連莊數:1"));
}

TEST_F(TableEnding, NoTapWhileTheAdPlaysPaysOrAdvancesTwice) {
    playToEndPrompt(SELF_DRAWN);
    EXPECT_EQ(timesPlayed("zi_mo"), 1);
    const ExpValue won = gain();
    const Point accept = findText("繼續 (10)").bounds.centre();
    // Two seconds of taps on the spot where the button was, then 20 seconds more, which also cover
    // the countdown's end. Together they may request one ad.
    for (int tap = 0; tap < 20; ++tap) {
        tapAt(accept);
        advance(100ms);
    }
    advance(20s);
    EXPECT_THAT(plugin->calls, Contains(testing::HasSubstr("showRewarded")).Times(1));

    plugin->finishAd(true);
    // The outcome is reported twice, but the reward may be paid once: the win and an equal reward
    // make won * 2.
    plugin->finishAd(true);
    settle();
    EXPECT_EQ(sceneName(), scene::HAND_RESULT);
    EXPECT_EQ(gain(), won * 2);
}

TEST_F(TableEnding, AnAdThatEndsInTheLobbyStillPaysAndLeadsNowhere) {
    playToEndPrompt(DEALT_IN);
    const ExpValue lost = gain();
    // Nobody taps: the countdown runs out and starts the ad by itself.
    advance(10s);
    EXPECT_THAT(plugin->calls, Contains("showRewardedInterstitialAds promptedRewarded"));
    goTo(scene::LOBBY);
    plugin->finishAd(true);
    settle();
    EXPECT_EQ(sceneName(), scene::LOBBY);
    // Half of the loss comes back although the table is gone: a loss of 600 would end as 300.
    EXPECT_EQ(gain(), lost / 2);
}

TEST_F(TableEnding, LeavingAtAnyMomentLeavesNothingBehind) {
    // A flower, the offer of a chow, a win, its callouts and the prompt.
    const Deal hand{
        .b = "46 1 ADG JMP STUV WXY", .r = WAITS_FOR_NINE, .draws = "Z1 5 9", .banker = L};
    launchToQuietLobby();
    // Leaves at 26 moments, from 0 to 6250ms, and plays the hand afresh up to each of them.
    for (Millis moment = 0ms; moment < 6500ms; moment += 250ms) {
        SCOPED_TRACE(moment.count());
        sitDown(stackWall(hand), {.round = 4});
        for (Millis time = 0ms; time < moment; time += 250ms) {
            // Only taps, without running on to the next decision, so that time moves in steps of
            // 250ms and the moment is met exactly.
            if (table().seat(B).offer()) tapAnswer(BidAction::Cancel);
            if (table().seat(B).awaitsDiscard()) tapTile(tileOf("9"));
            advance(250ms);
        }
        // Taken just before leaving, since at late moments the hand is already booked. Neither the
        // log nor the coins may change afterwards.
        const std::size_t hands = player().getBattleLogs().size();
        coinsBefore = player().getMoney();
        goTo(scene::LOBBY);
        audio.played.clear();
        advance(15s);

        EXPECT_EQ(sceneName(), scene::LOBBY);
        EXPECT_TRUE(audio.played.empty() && tilesIn(stage.root()).empty());
        EXPECT_FALSE(showsImage("img/cancel_btn01.png") || showsText("查看牌局"));
        EXPECT_EQ(player().getBattleLogs().size(), hands);
        EXPECT_EQ(gain(), 0);
    }
    // Guards the loop itself: if no moment came after the settlement, the checks above would not
    // have covered it.
    EXPECT_FALSE(player().getBattleLogs().empty()) << "the last moments come after the settlement";
}

}  // namespace
}  // namespace brivo
