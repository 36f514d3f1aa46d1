/*
 * Fills the player's log with made-up hands and reads it back in two places: the window behind the
 * settings and the history screen behind the side menu. Entries are added oldest first, and both
 * lists show them newest first, so row(0) is the hand added last. The two places word the age of a
 * hand differently, which is why the same five hands are expected with different texts.
 */
#include "screens/screen_test.h"
#include "ui/palette.h"

namespace brivo {
namespace {

using testing::ElementsAre;

struct BattleLogPanel : InLobby {
    void openLogWindow() {
        tapImage("img/lobby/btn_setting.png");
        tapText("戰鬥紀錄");
    }

    void openHistory() {
        pressMenu();
        tapText("歷史紀錄");
    }

    // The age is in seconds before the scheduler's present time, and a negative one lies in the
    // future. An empty winner makes a drawn hand; an empty loser makes a win by own draw.
    void play(std::int64_t age, ExpValue gain, std::string winner, std::string loser = "") {
        player().insertHistoryData(HistoryEntry{.isTied = winner.empty(),
                                                .money = gain,
                                                .time = scheduler.now() - age,
                                                .winnerName = winner,
                                                .loserName = loser});
    }

    // The ages fall into different units: over a year, over a month, a day and an hour, a minute
    // and a half, and seconds. The first hand has a winner but a gain of 0, which shows the draw
    // icon together with the names.
    void playOneOfEach() {
        play(400 * DAY, 0, "阿財", "WWWWWWWWWWWWWWW");
        play(45 * DAY, -999999, "陳大文先生", "我");
        play(DAY + HOUR, 0, "");
        play(90, -1500, "小美");
        play(20, 2500000, "我", "阿明");
    }

    /// The result icon and the texts of the row that lies `index` from the top of the list.
    std::vector<std::string> row(int index) const {
        const auto plate = images("img/history_bg_listview.png").at(index);
        std::vector<std::string> parts;
        // Looking at the plate's parent limits the search to this one row; the parts come in the
        // order in which they are seen.
        for (const Sighting& seen : probe.look(plate.object.parent())) {
            if (seen.image.starts_with("img/oversettle")) parts.push_back(seen.image);
            if (!seen.text.empty()) parts.push_back(seen.text);
        }
        return parts;
    }
};

constexpr auto WIN = "img/oversettle_icon_win.png";
constexpr auto LOSS = "img/oversettle_icon_lose.png";
constexpr auto DRAW = "img/oversettle_icon_draw.png";

TEST_F(BattleLogPanel, TellsEachKindOfHandNewestFirst) {
    playOneOfEach();
    openLogWindow();
    screenshot("battle_log");
    EXPECT_FALSE(showsText("沒有戰績"));
    // The clock may pass a second while the window opens, hence 20 or 21. From these hands,
    // 2500000 is shortened to +2.50M, while -999999 stays below a million and is written out.
    EXPECT_THAT(row(0),
                ElementsAre(WIN, testing::MatchesRegex("2[01]秒前"), "我", "胡", "阿明", "+2.50M"));
    EXPECT_THAT(row(1), ElementsAre(LOSS, "1分鐘前", "小美", "自摸", "-1,500"));
    EXPECT_THAT(row(2), ElementsAre(DRAW, "1天前", "流局", "0"));
    EXPECT_THAT(row(3), ElementsAre(LOSS, "1個月前", "陳大文先生", "胡", "我", "-999,999"));
    EXPECT_THAT(row(4), ElementsAre(DRAW, "1年前", "阿財", "胡", "WWWWWWWWWWWWWWW", "0"));
    // The player's own name is green whether it stands as winner or as loser.
    for (const Sighting& seen : look()) {
        if (seen.text == "我") {
            EXPECT_EQ(seen.color, GREEN);
        }
    }
    for (const char* other : {"阿明", "小美", "阿財"}) EXPECT_EQ(findText(other).color, LIGHT_BLUE);
}

TEST_F(BattleLogPanel, IsEmptyAtFirstAndScrollsWhenFull) {
    openLogWindow();
    screenshot("battle_log_empty");
    EXPECT_TRUE(showsText("沒有戰績"));
    tapOutside();

    // Without a time the entry reads 很久以前. Added first, it is at the bottom of the twenty entries,
    // out of sight until the list is scrolled.
    player().insertHistoryData(HistoryEntry{.isTied = true});
    for (int hand = 0; hand < 18; ++hand) play(2 * HOUR, 100, "我");
    // A hand dated an hour ahead, as after a clock was set back, must read 0秒前 and not a negative
    // age.
    play(-HOUR, 100, "我");
    // The touch outside closed just the log, so its button in the settings window can be tapped
    // again.
    tapText("戰鬥紀錄");
    EXPECT_TRUE(showsText("0秒前"));
    EXPECT_FALSE(showsText("很久以前"));
    // Several pulls of 560 each reach the end of the list. The newest row must then be out of
    // view, which shows that the rows are clipped.
    for (int pull = 0; pull < 5; ++pull) drag({1000, 820}, {1000, 260});
    EXPECT_TRUE(showsText("很久以前"));
    EXPECT_FALSE(showsText("0秒前"));
}

TEST_F(BattleLogPanel, TheHistoryScreenShowsTheLogOfEachVisit) {
    openHistory();
    screenshot("history_empty");
    EXPECT_EQ(sceneName(), scene::HISTORY);
    EXPECT_TRUE(showsText("目前沒有記錄"));
    pressBack();
    EXPECT_EQ(sceneName(), scene::LOBBY);

    playOneOfEach();
    // The second visit would show rows left over from the first or added twice.
    for (int visit = 0; visit < 2; ++visit) {
        openHistory();
        screenshot("history");
        EXPECT_FALSE(showsText("目前沒有記錄"));
        EXPECT_THAT(row(0), ElementsAre(WIN, "剛剛", "我", "胡", "阿明", "+2.50M"));
        EXPECT_THAT(row(2), ElementsAre(DRAW, "昨日", "流局", "0"));
        drag({1000, 900}, {1000, 300});
        // Of the five hands one is won, so more than one icon would mean repeated rows.
        EXPECT_EQ(images(WIN).size(), 1);
        tapImage("img/lobby/btn_back.png");
    }

    player().insertHistoryData(HistoryEntry{.isTied = true});
    openHistory();
    // Unlike the window, which has it as long ago.
    EXPECT_THAT(row(0), ElementsAre(DRAW, "剛剛", "流局", "0")) << "an entry without a time";
}

}  // namespace
}  // namespace brivo
