/*
 * Shows a hand-made ScoringResult on the result screen and checks the drawing, the scrolling, the
 * ad's reward, the shared picture and the ways out. resultWith() keeps the hand fixed and varies
 * only the player's score, while show() opens it as a fresh visit and lets it settle. The tests
 * then read tiles by their frames and plates by the texts that stand together.
 */
#include "screens/match/between_hands.h"

namespace brivo {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct HandResultScreen : BetweenHands {
    /// The banker's hand, in its second continuation.
    static ScoringResult resultWith(const ExpValue& playerScore) {
        // The amounts fit together: 1 + 4 + 0 points at 200 make the winner's 1,000, and with the
        // base of 600 and the building's 160 the total is 1,760. A test that passes another score
        // changes only the player's entry, not these parts.
        return {.roundData = {.isBankerDecided = true, .isBankerWinning = true, .extension = 2},
                .baseScore = 600,
                .scorePerPoint = 200,
                .winnerScore = 1'000,
                .buildingEffect = 160,
                .tileList = {.melds = {.kongs = {{33, true}, {5, false}},
                                       .pungs = {28},
                                       .chows = {{10, 12, 11}}},
                             .handList = {19, 20, 27, 27},
                             .lastTile = 21},
                .scoringList = {{Pattern::Banker, "莊　家", 1},
                                {Pattern::BankerContinuation, "連 2 拉 2", 4},
                                {Pattern::ChickenHand, "屁　胡", 0}},
                .playerInfoData = {{{SeatName::L, "阿土伯", 51'600, 2, 1'600},
                                    {SeatName::B, "小明", 40'000, {}, playerScore},
                                    {SeatName::R, "隔壁老王愛自摸", 0, {}, -1'650},
                                    {SeatName::T, "美美", 987'654, {}, 0}}},
                .title = "胡了",
                .scoringMessage = "莊家、連2拉2"};
    }

    void show(const ScoringResult& result, bool shouldReward = false) {
        // Drops the scene of an earlier call so that the result is built anew. The ad test reopens
        // the screen without this step and expects no second payment.
        game().scenes.removeScene(scene::HAND_RESULT);
        goTo(scene::HAND_RESULT, HandResultParams{result, shouldReward});
        settle();
    }

    /// The texts of the plate that holds `label`.
    std::vector<std::string> plateOf(std::string_view label) const {
        // The label itself is among the texts, so the expected lists include it.
        return textsBeside(findText(label));
    }
};

TEST_F(HandResultScreen, ShowsTheHandThePatternsTheTotalsAndTheSeats) {
    show(resultWith(1'760));
    screenshot("hand_result");
    std::vector<int> faces;
    for (const Sighting& tile : images("img/mj_tile_open_face_B_zone0.png")) {
        faces.push_back(tile.frame);
    }
    // The concealed kong of 33 shows one face and three backs, while the open kong of 5 shows four
    // faces. Sixteen faces and three backs make nineteen tiles: seventeen, and one more for each
    // of the two kongs.
    EXPECT_THAT(faces, ElementsAre(33, 5, 5, 5, 5, 28, 28, 28, 10, 12, 11, 19, 20, 27, 27, 21));
    EXPECT_EQ(images("img/mj_tile_concealed_TB_zone0.png").size(), 3);

    EXPECT_THAT(plateOf("連 2 拉 2"), ElementsAre("連 2 拉 2", "+800", "4 台"));
    // A pattern worth 0 points shows its name alone, without coins or points.
    EXPECT_THAT(plateOf("屁　胡"), ElementsAre("屁　胡"));
    EXPECT_THAT(plateOf("合　計"), ElementsAre("小　計", "1,000", "底　台", "600", "榮譽徽章加成",
                                               "160", "合　計", "1,760"));
    EXPECT_THAT(plateOf("東　家"), ElementsAre("連  2", "東　家", "阿土伯", "+1,600", "51,600"));
    EXPECT_THAT(plateOf("北　家"), ElementsAre("北　家", "美美", "0", "987,654"));
    EXPECT_EQ(findText("+1,760").color, YELLOW);
    EXPECT_EQ(findText("-1,650").color, RED);
}

TEST_F(HandResultScreen, ScrollsToTheLastOfManyPatterns) {
    ScoringResult result = resultWith(0);
    // Five rows in front of the three make eight, which pushes the last one out of view on this
    // window until the list is dragged up.
    result.scoringList.insert(result.scoringList.begin(), 5, {Pattern::AllPungs, "碰碰胡", 4});
    result.playerInfoData[0].bankerExtension = 0;
    probe.resizeWindow({1024, 768});
    show(result);
    screenshot("hand_result_4_3");
    // The two spaces matter: the seat's mark reads "連  2", but the pattern "連 2 拉 2" has a single
    // space and so does not match. With an extension of 0 the mark must be absent.
    EXPECT_FALSE(showsText("屁　胡") || showsTextWith("連  "));
    drag({600, 700}, {600, 340});
    EXPECT_TRUE(showsText("屁　胡"));
}

TEST_F(HandResultScreen, PaysAWatchedAdOnceAndReportsTheOutcome) {
    const struct {
        double score;
        bool watched;
        double reward;
        std::string event;
    } cases[] = {{1'760, true, 1'760, "game_win"},
                 {-1'600, true, 800, "game_lose"},
                 {0, true, 0, "game_draw"},
                 {1'760, false, 0, "game_win"}};
    // A watched ad doubles a win, gives back half of a loss and adds nothing to a draw: 1,760 pays
    // 1,760, and -1,600 pays 800. Without the ad the same win pays nothing more.
    for (const auto& [score, watched, reward, event] : cases) {
        SCOPED_TRACE(event);
        const ExpValue coins = player().getMoney();
        plugin->calls.clear();
        show(resultWith(score), watched);
        EXPECT_EQ(showsText("恭喜你！成功獲得" + ExpValue(reward).format() + "金幣"), reward > 0);
        EXPECT_THAT(plugin->calls, Contains("logEvent game_end ").Times(1));
        EXPECT_THAT(plugin->calls, Contains("logEvent " + event + " "));

        // Opens the same result again without removing the scene. The coins must have grown by one
        // reward, not two.
        goTo(scene::HAND_RESULT, HandResultParams{resultWith(score), watched});
        advance(5s);
        EXPECT_EQ(player().getMoney(), coins + reward);
    }
    // The cases add up, 1,760 + 800, so the counter takes in rewards only and not the scores
    // themselves.
    EXPECT_EQ(player().getPlayerAchievement(Counter::GetCoinCount), 2'560);
}

TEST_F(HandResultScreen, SharesAPictureOfItself) {
    show(resultWith(1'760));
    // The name holds the scheduler's time, so it has to be built before the tap and before the
    // clock moves on.
    const std::string name = "share_" + std::to_string(scheduler.now()) + ".jpg";
    tapImage("img/games_share_btn.png");
    EXPECT_TRUE(files.exists(Folder::Caches, name));
    EXPECT_THAT(plugin->calls, Contains("shareMessage 胡了 牌型︰莊家、連2拉2\n立即下載："
                                        "https://brivo.example/game/7 " +
                                        files.path(Folder::Caches, name).string()));
    EXPECT_EQ(player().getPlayerDailyMission(Counter::ShareCount), 1);
}

TEST_F(HandResultScreen, GoesOnOnceForADoubleTapAndAsksBeforeLeaving) {
    show(resultWith(0));
    // The position is kept from before the first tap, so the second lands on the same spot even if
    // the button has gone by then.
    const Point next = findImage("img/games_next_btn.png").bounds.centre();
    tapAt(next);
    tapAt(next);
    waitFor(scene::TABLE);
    // The hand was in its second continuation and the banker won, so the next one is the third.
    EXPECT_TRUE(showsText("連莊數:3"));
    EXPECT_THAT(audio.played, Contains("dice").Times(1));

    show(resultWith(0));
    pressBack();
    EXPECT_TRUE(showsText("確定要離開?"));
    tapText("確定");
    EXPECT_EQ(sceneName(), scene::LOBBY);
}

}  // namespace
}  // namespace brivo
