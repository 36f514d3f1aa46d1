/*
 * Checks what a registered player gets from the server outside the village: a name, the daily
 * sign-in and a place on the leaderboards. SetUp registers the player, and time passes through the
 * fixture's virtual clock, so weeks of sign-ins run without real waiting.
 */
#include "local_server/server_fixture.h"

namespace brivo {
namespace {

struct Player : ServerFixture {
    void SetUp() override { registerPlayer(); }
};

// The limit is not a plain character count: "Amy 88" has six characters and passes, while six
// Chinese characters fail and five pass.
TEST_F(Player, NamesHoldNoSymbolsAndAreNotTaken) {
    const std::map<std::string, std::vector<std::string>> namesByCode{
        {"ok", {"Amy 88", "五個中文字", "José", "ㄅㄆみー", "𠮷"}},
        {"user_set_name_1", {"", " ", "a!", "a\nb", "你好！", "　", "😀", "六個中文字啊"}},
        {"user_set_name_2", {"小籠包"}},
    };
    for (const auto& [expected, names] : namesByCode) {
        for (const std::string& name : names) {
            EXPECT_EQ(code("user_set_name", {{"name", name}}), expected) << name;
        }
    }
}

TEST_F(Player, SignsOnceADayThroughACycleOfSeven) {
    for (int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_EQ(ask("sign_info"), json({{"sign_up_to", day - 1}, {"today_day", day}}));
        const json answer = ask("sign_sign");
        EXPECT_EQ(answer["today_day"], day);

        // One second before next_sign the same day still counts and a second sign-in is refused;
        // the next second is local midnight.
        wait(answer.at("next_sign").get<int>() - 1);
        EXPECT_EQ(ask("sign_info"), json({{"sign_up_to", day}, {"today_day", day}}));
        EXPECT_EQ(code("sign_sign"), "sign_sign_1");
        wait(1);
        EXPECT_EQ(localTime(scheduler.now()).tm_hour, 0);
        // A missed week does not restart the cycle: the loop still expects day 4 next.
        if (day == 3) wait(WEEK);
    }
}

TEST_F(Player, IsRankedAmongTheComputerPlayers) {
    ask("user_update", update(12));
    const json boards = ask("game_rank").at("data");
    const json& coins = boards.at("money_new");
    EXPECT_EQ(coins.at("rank"), 11);
    EXPECT_EQ(coins.at("values"), json({{"money_value", 3}, {"money_exp", 4}}));
    EXPECT_EQ(coins.at("list").size(), 13U);
    EXPECT_EQ(coins.at("list")[0].at("name"), "竹林老仙");

    const json& levels = boards.at("overall_level");
    EXPECT_EQ(levels.at("rank"), 6);
    // Lists start at index 0 and ranks at 1, so rank 6 is entry 5.
    EXPECT_EQ(levels.at("list")[5],
              json({{"rank", 6}, {"name", "小明"}, {"country", "TW"}, {"value", 12}}));

    ask("game_result_report", {{"result", "tie"}, {"diff", {{"value", 0}, {"exp", 0}}}});
    // `coins` refers into the earlier copy in `boards`, so this compares the top entry before and
    // after a reported game.
    EXPECT_NE(ask("game_rank")["data"]["money_new"]["list"][0], coins.at("list")[0]);
    ask("user_update", update(12, 99'999));
    EXPECT_EQ(ask("game_rank")["data"]["money_new"]["rank"], 1);
}

}  // namespace
}  // namespace brivo
