/*
 * Plays stacked hands to their end and compares the outcome text, which names the winner, the seat
 * that paid if there is one, and the scoring patterns. The scripted draws decide who gets which
 * tile, and endsWall makes them the last ones in the wall. Covered are wins by flowers, wins in
 * the first turn and what the last tile still allows.
 */
#include "mahjong/stacked_table.h"

namespace brivo {
namespace {

using enum BidAction;
using Endings = StackedTable;

constexpr std::string_view WINS_ON_5 = "46 789 ABC DEF JJJ QQ";
constexpr std::string_view KONGS_5 = "555 ADG JMP STUV WXY";

/// The scattered hand, dealt after `flowers`.
std::string withFlowers(std::string_view flowers) {
    return std::string(flowers) + std::string(SCATTERED);
}

// R draws after B's 9 is discarded. Seven flowers win when the eighth is drawn by R or already
// lies with L; L with seven wins the same way when R draws the eighth. Six and two do not end the
// hand, nor does a split that was complete at the deal.
TEST_F(Endings, FlowersDecideTheHandWhenTheLastOneIsDrawn) {
    const struct {
        std::string_view drawers, others, draws;
        bool endsWall;
        std::string_view outcome;
    } cases[] = {
        {"Z1Z2Z3Z4Z5Z6Z7", "", "Z8", false, "R: 自摸 八仙過海"},
        {"Z1Z2Z3Z4Z5Z6", "", "Z7 Z8", true, "R: 自摸 海底撈月 八仙過海"},
        {"Z1Z2Z3Z4Z5Z6", "Z8", "Z7", false, "R from L: 七搶一"},
        {"", "Z1Z2Z3Z4Z5Z6Z7", "Z8", true, "L from R: 河底撈魚 七搶一"},
        {"Z1Z2Z3Z4Z5Z6", "", "Z7", false, "not over"},
        {"Z1Z2Z3Z4Z5", "Z7Z8", "Z6", false, "not over"},
        {"Z1Z2Z3Z4Z5Z6Z7", "Z8", "9", false, "not over"},
        {"Z1Z2Z3Z4Z5Z6", "", "Z7", true, "drawn"},
    };
    for (const auto& c : cases) {
        // The leading 9 is the banker's own draw, which it discards to bring R to its turn.
        const std::string draws = "9" + std::string(c.draws);
        start({.r = withFlowers(c.drawers),
               .l = withFlowers(c.others),
               .draws = draws,
               .endsWall = c.endsWall});
        discard(B, "9");
        EXPECT_EQ(outcome(), c.outcome) << c.drawers << " draws " << c.draws;
    }
}

TEST_F(Endings, WinsOnTheFirstTurn) {
    start({.b = WINS_ON_5, .draws = "5"});
    answer(B, Win);
    EXPECT_EQ(outcome(), "B: 莊家 自摸 門清 不求人 天胡 天聽");

    start({.r = WINS_ON_5, .draws = "S 5"});
    discard(B, "S");
    answer(R, Win);
    EXPECT_EQ(outcome(), "R: 自摸 門清 不求人 地胡 天聽");

    start({.b = WINS_ON_5, .draws = "S 5"});
    discard(B, "S");
    // Declines the offer made after B's own discard, not the win on R's 5 that follows.
    answer(B, Cancel);
    discard(R, "5");
    answer(B, Win);
    EXPECT_EQ(outcome(), "B from R: 莊家 門清 獨聽 人胡 地聽");
}

// R's pung comes between the deal and T's first draw, so T's win lacks the first-turn patterns
// that R gets in the test above.
TEST_F(Endings, AnySeatsExposedMeldSpoilsAFirstTurnWin) {
    start({.r = KONGS_5, .t = WINS_ON_5, .draws = "5 5"});
    discard(B, "5");
    answer(T, Cancel);
    answer(R, Pung, "555");
    discard(R, "S");
    answer(T, Win);
    EXPECT_EQ(outcome(), "T: 自摸 門清 不求人");
}

TEST_F(Endings, TheLastTileMayWinDrawnOrDiscarded) {
    start({.r = WINS_ON_5, .draws = "S 5", .endsWall = true});
    discard(B, "S");
    answer(R, Win);
    EXPECT_EQ(outcome(), "R: 自摸 海底撈月 門清 不求人 地胡 天聽");

    start({.t = WINS_ON_5, .draws = "S 5", .endsWall = true});
    discard(B, "S");
    discard(R, "5");
    // Winning on the last discard scores 河底撈魚, while drawing the last tile oneself scores 海底撈月.
    answer(T, Win);
    EXPECT_EQ(outcome(), "T from R: 河底撈魚 門清 人胡 天聽");
}

TEST_F(Endings, APungOfTheLastDiscardStillDiscards) {
    start({.t = KONGS_5, .draws = "5", .endsWall = true});
    discard(B, "5");
    // A pung needs no draw, so the hand goes on for one more discard even with the wall empty.
    answer(T, Pung, "555");
    EXPECT_EQ(outcome(), "not over");
    discard(T, "S");
    EXPECT_EQ(outcome(), "drawn");
}

TEST_F(Endings, AKongOnTheLastTileGetsNoReplacement) {
    start({.t = KONGS_5, .draws = "5", .endsWall = true});
    discard(B, "5");
    // A kong has to draw a replacement; with none left the hand ends at once, whether the fourth
    // tile was claimed or self-drawn.
    answer(T, BidAction::Kong, "5555");
    EXPECT_EQ(outcome(), "drawn");

    start({.b = KONGS_5, .draws = "5", .endsWall = true});
    answer(B, BidAction::Kong, "5555");
    EXPECT_EQ(outcome(), "drawn");
}

}  // namespace
}  // namespace brivo
