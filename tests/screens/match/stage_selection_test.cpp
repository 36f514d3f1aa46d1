/*
 * Opens the stage picker from the lobby and checks the cards, the stakes of the game they start,
 * and the ad offered when coins run short. openWith() sets the coins before it taps the start
 * button, and the three image names find the cards before, at and after the player's own stage.
 */
#include "screens/match/between_hands.h"

namespace brivo {
namespace {

using testing::ElementsAre;

constexpr auto PREVIOUS = "img/game_stake_btn/previous_stake.png";
constexpr auto CURRENT = "img/game_stake_btn/current_stake.png";
constexpr auto NEXT = "img/game_stake_btn/next_stake.png";

struct StagePicker : BetweenHands {
    void openWith(const ExpValue& coins) {
        player().setMoney(coins);
        tapImage("img/lobby/btn_start.png");
    }
};

TEST_F(StagePicker, ShowsTheStagesAroundThePlayersOwnAndFollowsTheCoins) {
    // One coin below the second stage's minimum of 50,000, so the first stage is the player's own
    // and has none before it. The coin added below moves the open picker up a stage.
    openWith(49'999);
    EXPECT_FALSE(showsImage(PREVIOUS));
    EXPECT_THAT(textsBeside(findImage(CURRENT)), ElementsAre("200", "600", "5,000", "第 1 關"));
    EXPECT_THAT(textsBeside(findImage(NEXT)), ElementsAre("2,000", "6,000", "50,000", "第 2 關"));
    player().addMoney(1);
    EXPECT_TRUE(showsImage(PREVIOUS));
    EXPECT_TRUE(showsText("第 3 關"));
    screenshot("stage_picker");
}

TEST_F(StagePicker, StartsOneGameAtTheStakesOfTheCard) {
    openWith(500'000);
    // Both taps use the position found beforehand, since the first one may already take the card
    // away.
    const Point card = findImage(PREVIOUS).bounds.centre();
    tapAt(card);
    tapAt(card);
    settle();
    EXPECT_EQ(sceneName(), scene::DICE_ROLL);
    EXPECT_THAT(audio.played, testing::Contains("dice").Times(1));

    const Globals& globals = game().globals;
    EXPECT_EQ(globals.GAME_LEVEL.level, "level_2");
    EXPECT_EQ(globals.BASE_SCORE, 6'000);
    EXPECT_EQ(globals.SCORE_PER_POINT, 2'000);
    EXPECT_EQ(seat(SeatName::R).money(), 500'000);

    goTo(scene::LOBBY);
    EXPECT_FALSE(showsImage(CURRENT));
}

TEST_F(StagePicker, PaysAHundredthOfTheMinimumOnlyForAnAdWatchedToTheEnd) {
    // 40 coins short of the first stage's 5,000. The reward is a hundredth of that minimum, so
    // 4,960 + 50 = 5,010 is enough to play.
    openWith(4'960);
    tapImage(CURRENT);
    EXPECT_TRUE(showsText("很抱歉，您需要更多的金幣才能繼續遊戲。要現在觀看廣告獲取 50金幣嗎？"));
    screenshot("stage_picker_offer");
    tapText("放棄");

    const auto watchAd = [this](bool toTheEnd) {
        tapImage(CURRENT);
        // The offer is not tapped; it is left to run out, and the ad is under way by the time its
        // outcome is reported.
        advance(11s);
        plugin->finishAd(toTheEnd);
        settle();
    };
    watchAd(false);
    EXPECT_TRUE(showsText("抱歉！您的獎勵翻倍失敗！請稍後再試！"));
    EXPECT_EQ(player().getMoney(), 4'960);
    watchAd(true);
    EXPECT_TRUE(showsText("恭喜！您已經獲得了 50 金幣！"));
    EXPECT_EQ(player().getMoney(), 5'010);

    tapImage(CURRENT);
    EXPECT_EQ(sceneName(), scene::DICE_ROLL);
}

TEST_F(StagePicker, ExplainsWhatIsMissingWhenThereIsNoAd) {
    // With no ad to offer, the card of a stage beyond the player's 40,000 coins leads to an
    // explanation, and the lobby stays open.
    plugin->hasInterstitial = false;
    openWith(40'000);
    tapImage(NEXT);
    EXPECT_TRUE(showsTextWith("請前往商店購買或完成任務以賺取更多金幣。"));
    EXPECT_EQ(sceneName(), scene::LOBBY);
}

}  // namespace
}  // namespace brivo
