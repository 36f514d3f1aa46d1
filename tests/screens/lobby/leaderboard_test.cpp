/*
 * Opens the leaderboard from the lobby and compares its rows, read off the screen as strings, with
 * what the server sent. rows() turns each visible row into its texts and flag joined by bars, and
 * ownRow() builds the expected string for the player's own row at the end. The tests cover
 * switching and scrolling boards, odd data from the server, and answers that come late or fail.
 */
#include "screens/screen_test.h"

namespace brivo {
namespace {

using testing::ElementsAre;

struct Leaderboard : ScreenTest {
    Leaderboard() { launchToQuietLobby(); }

    void open() { tapImage("img/lobby/btn_leaderboard.png"); }

    /// The rows in sight, the player's own last, each as its texts and its flag.
    std::vector<std::string> rows() const {
        std::vector<std::string> rows;
        for (const Sighting& seen : look()) {
            // A row's background starts a new string, and whatever follows belongs to it until the
            // next background. Anything seen before the first row is the lobby or the board's
            // frame and is skipped. A finished row reads like
            // "1|img/country_flags/JP.jpg|甲|1.50B|".
            if (seen.image == "img/rank/row.png") rows.emplace_back();
            if (rows.empty()) continue;
            if (!seen.text.empty()) rows.back() += seen.text + "|";
            if (seen.image.ends_with(".jpg")) rows.back() += seen.image + "|";
        }
        return rows;
    }

    // The start is whatever stands right before the name: the flag if the row has one, otherwise
    // the rank.
    std::string ownRow(const std::string& start, const std::string& value) const {
        return start + "|" + player().getName() + "|" + value + "|";
    }
};

TEST_F(Leaderboard, ShowsEachBoardOfTheServerWithThePlayersOwnPlace) {
    open();
    screenshot("leaderboard");
    EXPECT_THAT(rows().front(), testing::StartsWith("1|"));
    EXPECT_THAT(rows().back(), testing::EndsWith(ownRow("img/country_flags/TW.jpg", "30,000")));

    // Tapping the board that is already open must keep the scroll position, whereas changing to
    // another board starts again at rank 1.
    drag({1000, 700}, {1000, 250});
    const auto scrolled = rows();
    EXPECT_THAT(scrolled.front(), testing::Not(testing::StartsWith("1|")));
    tapImage("img/rank/new_btn_coin_on.png");
    EXPECT_EQ(rows(), scrolled);

    tapImage("img/rank/new_btn_level_off.png");
    EXPECT_THAT(rows().front(), testing::StartsWith("1|"));
    EXPECT_THAT(rows().back(), testing::EndsWith("|1|"));

    // This board has no entries, which leaves the player's own row with rank 0 and value 0.
    tapImage("img/rank/new_btn_gold_off.png");
    screenshot("leaderboard_empty");
    EXPECT_THAT(rows(), ElementsAre(ownRow("0", "0")));

    // The first back key closes only the board, and the second reaches the lobby's question about
    // leaving.
    pressBack();
    EXPECT_THAT(rows(), ElementsAre());
    pressBack();
    EXPECT_TRUE(showsTextWith("真的要離開遊戲嗎？"));
}

TEST_F(Leaderboard, MakesTheBestOfWhateverTheServerSends) {
    // The tags must appear as plain characters. The doubled backslash reaches the JSON as an
    // escape, so the decoded name contains a real line break, and the 80 wide letters make it too
    // long for its column.
    const std::string longName = "<b>很長\\n的名字</b>" + std::string(80, 'W');
    // A value of 1.5 with exponent 9 becomes 1.50B, and "jp" finds its flag in capitals. The
    // unknown country shows no flag, and its plain value of 12 is used. The entry with unreadable
    // fields and the bare 7 each become an empty row "0|0|" instead of spoiling the list.
    server.once("game_rank", Fault::answer(Json::decode(R"({"data": {"money_new": {
        "rank": "1234567890", "list": [
        {"rank": "1", "name": "甲", "country": "jp", "values": {"money_value": "1.5", "money_exp": 9}},
        {"rank": 2, "name": "乙", "country": "QQ", "value": "12"},
        {"rank": "x", "country": "../bg", "values": {"money_value": "x", "money_exp": 3}},
        7,
        {"rank": 5, "name": ")" + longName + R"(", "value": 99}]}}})")));
    open();
    screenshot("leaderboard_odd");
    EXPECT_THAT(rows(),
                ElementsAre("1|img/country_flags/JP.jpg|甲|1.50B|", "2|乙|12|", "0|0|", "0|0|",
                            testing::StartsWith("5|<b>"), ownRow("1234567890", "0")));

    const auto seen = look();
    const auto name =
        std::ranges::find_if(seen, [](auto& it) { return it.text.starts_with("<b>"); });
    ASSERT_NE(name, seen.end());
    // However long the name is, it ends before the value begins, and it stays too low for a second
    // line.
    EXPECT_LE(name->bounds.right(), findText("99").bounds.left);
    EXPECT_LT(name->bounds.height, 60);
}

TEST_F(Leaderboard, KeepsAnAnswerThatCameTooLateForTheNextOpening) {
    // The first opening shows only the player's own row and is closed before the answer comes.
    // That answer must not reopen the board, yet it fills the second opening, whose own request
    // fails.
    server.once("game_rank", Fault::delayAnswer(2s));
    open();
    EXPECT_THAT(rows(), ElementsAre(ownRow("0", "0")));
    tapOutside();
    advance(2s);
    EXPECT_THAT(rows(), ElementsAre());

    server.once("game_rank", Fault::error("common_1"));
    open();
    EXPECT_GT(rows().size(), 7u);
}

}  // namespace
}  // namespace brivo
