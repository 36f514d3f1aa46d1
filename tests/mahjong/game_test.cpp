/*
 * Tests the parts of a game around the single hand: how the deal moves on, how dice choose seats,
 * and how recent results set the luck values. Each is called directly with numbers, without a
 * table. Seat orders are listed for B, R, T and L, and 1 marks the seat that comes first.
 */
#include <gtest/gtest.h>

#include "mahjong/dice.h"
#include "mahjong/luck.h"
#include "mahjong/round_data.h"

namespace brivo {
namespace {

using Order = PerSeat<int>;

// Starts in the very last hand. A draw and a banker's win each extend it, to 1 and 2; advance()
// also clears both flags, so the third call finds neither, resets the extension and ends the game.
TEST(RoundData, TheBankerKeepsTheDealAfterAWinOrADrawnHand) {
    RoundData game{.wind = 4, .round = 4, .isTied = true};
    game.advance();
    game.isBankerWinning = true;
    game.advance();
    EXPECT_EQ(game.extension, 2);
    EXPECT_FALSE(game.isGameOver());
    game.advance();
    EXPECT_EQ(game.extension, 0);
    EXPECT_TRUE(game.isGameOver());
}

TEST(RoundData, TheDealGoesRoundFourTimes) {
    std::string bankers;
    for (RoundData game; !game.isGameOver(); game.advance()) {
        // T has deal order 1 and so banks first; four seats in four rounds give sixteen bankers.
        bankers += seatLetter(game.banker({{3, 4, 1, 2}}));
    }
    EXPECT_EQ(bankers, "TLBRTLBRTLBRTLBR");
}

TEST(Dice, AreCountedFromThePlayerForWindsAndFromTheBankerForTheDeal) {
    // Counting starts at 1 on the first seat: 5 comes back to B, while 18 ends on R, two past four
    // full circles.
    EXPECT_EQ(windOrderFromRoll(5), (Order{{1, 2, 3, 4}}));
    EXPECT_EQ(windOrderFromRoll(18), (Order{{4, 1, 2, 3}}));
    EXPECT_EQ(dealOrderFromRoll(SeatName::B, 3), (Order{{3, 4, 1, 2}}));
    // Three counted from L goes L, B, R, so R comes first.
    EXPECT_EQ(dealOrderFromRoll(SeatName::L, 3), (Order{{4, 1, 2, 3}}));
}

/// `wins` won hands, followed by `others` that were lost or drawn.
std::vector<ExpValue> history(int wins, int others) {
    std::vector<ExpValue> gains(wins, 600);
    // Alternates 0 and -600, that is drawn and lost hands.
    for (int hand = 0; hand < others; ++hand) gains.push_back(hand % 2 * -600);
    return gains;
}

// On level_1 ten wins in the last twenty leave myProb at 0.5 and eleven drop it to 0, unless the
// star value is 100. Twenty wins followed by ten other hands count as ten, since the oldest ten
// fall out. On level_23 a single win is enough for 0.
TEST(Luck, LeansAgainstThePlayersLastTwentyHands) {
    const struct {
        std::string_view stake;
        int wins, others;
        double star;
        Luck luck;
    } cases[] = {
        {"level_1", 10, 10, 0, {0.5, 0, 0.15, 0}},  {"level_1", 11, 9, 0, {0, 0, 0.15, 0}},
        {"level_1", 11, 9, 100, {0.5, 0, 0.15, 0}}, {"default", 20, 0, 0, {0, 0, 0.5, 0.025}},
        {"level_1", 5, 0, 0, {0.5, 0, 0.15, 0}},    {"level_1", 20, 10, 0, {0.5, 0, 0.15, 0}},
        {"level_5", 16, 4, 0, {0, 0, 0.9, 0.045}},  {"level_6", 17, 3, 0, {0, 0, 0.3, 0}},
        {"level_23", 1, 19, 0, {0, 0, 0.3, 0}},     {"level_23", 0, 20, 0, {0.5, 0, 0.3, 0}},
    };
    Random random(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stake << ", " << c.wins << " wins");
        // Fresh for each case, so that no value is left over from the one before.
        Globals globals;
        computeLuck(c.stake, history(c.wins, c.others), c.star, random).applyTo(globals);
        EXPECT_DOUBLE_EQ(globals.MY_PROB, c.luck.myProb);
        EXPECT_DOUBLE_EQ(globals.MY_FINAL_PROB, c.luck.myFinalProb);
        EXPECT_DOUBLE_EQ(globals.AI_PROB, c.luck.aiProb);
        EXPECT_DOUBLE_EQ(globals.AI_FINAL_PROB, c.luck.aiFinalProb);
    }
}

}  // namespace
}  // namespace brivo
