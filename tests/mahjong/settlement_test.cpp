/*
 * Checks how a win turns into coins, titles and the rows of the result screen. The fixture holds
 * the terms of the game, a test changes them, and settle() passes them on with a hand that has no
 * patterns of its own. What remains is the banker, his extension and the self-draw, so each amount
 * can be worked out as 600 plus 200 a point. PerSeat values are listed in the order B, R, T, L.
 */
#include "mahjong/settlement.h"

#include <gtest/gtest.h>

namespace brivo {
namespace {

using enum SeatName;
using Amounts = PerSeat<ExpValue>;

/// The first stage, with T in the east seat.
class Settlement : public testing::Test {
protected:
    /// A win whose tiles score nothing: three suits, a pung and a chow on the table.
    ScoringResult settle(SeatName winner, std::optional<SeatName> from) {
        // The row 1234 with the winning 4 makes 123 and the pair 44.
        const Melds melds{.pungs = {10}, .chows = {{19, 20, 21}}};
        const ScoreBundle bundle{.tiles = {melds, {1, 2, 3, 4}, 4},
                                 .isBanker = terms.seats[winner].windOrder == terms.roundData.round,
                                 .isDrawing = !from};
        return settlement::computing({winner, from, bundle}, terms);
    }

    SettlementTerms terms{
        .baseScore = 600,
        .scorePerPoint = 200,
        .seats = {{{{"我", 30000, 3}, {"阿右", 50000, 4}, {"阿上", 50000, 1}, {"阿左", 1000, 2}}}},
        .effects = {.scroll = 5, .crown = 250}};
};

// Dealing with the banker costs 1 point and 2 more for each extension. At extension 2 B wins 600 +
// 5 * 200 = 1600 from T. When R draws its own tile at that extension, T pays for 6 points, 1800,
// and the others for 1 point, 800 each.
TEST_F(Settlement, MovesCoinsAndTellsOfItFromThePlayersSide) {
    const struct {
        SeatName winner;
        std::optional<SeatName> from;
        int extension;
        Amounts gains;
        std::string_view title;
    } cases[] = {
        {B, R, 2, {{600, -600, 0, 0}}, "我 在《翠竹牌局》胡了 阿右 0 台，贏了 600 金幣"},
        {B, T, 2, {{1600, 0, -1600, 0}}, "我 在《翠竹牌局》胡了 阿上 5 台，贏了 1,600 金幣"},
        {B, {}, 0, {{2600, -800, -1000, -800}}, "我 在《翠竹牌局》自摸 1 台，贏了 2,600 金幣"},
        {R,
         {},
         2,
         {{-800, 3400, -1800, -800}},
         "我 在《翠竹牌局》被 阿右 自摸了 1 台，輸了 800 金幣"},
        {T,
         {},
         1,
         {{-1400, -1400, 4200, -1400}},
         "我 在《翠竹牌局》被 阿上 自摸了 4 台，輸了 1,400 金幣"},
        {T, B, 0, {{-800, 0, 800, 0}}, "我 在《翠竹牌局》放槍給 阿上 1 台，輸了 800 金幣"},
        {L, T, 0, {{0, 0, -800, 800}}, "阿左 在《翠竹牌局》胡了 阿上 1 台，贏了 800 金幣"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        terms.roundData.extension = c.extension;
        const ScoringResult result = settle(c.winner, c.from);
        for (SeatName seat : SEAT_NAMES) EXPECT_EQ(result.infoOf(seat).playerScore, c.gains[seat]);
        EXPECT_EQ(result.title, c.title);
        EXPECT_EQ(result.roundData.isBankerWinning, c.winner == T);
        // A self-drawn win has no `from`, and an empty optional never equals B.
        EXPECT_EQ(result.tally.isChuck, c.from == B);
        EXPECT_EQ(result.tally.isRemainDealer, c.extension > 0);
        EXPECT_EQ(result.tally.experience, c.winner == B ? 12 : 5);
    }
}

TEST_F(Settlement, ListsRowsAndSeatsForTheResultScreen) {
    terms.roundData.extension = 3;
    const ScoringResult result = settle(T, std::nullopt);
    ASSERT_EQ(result.scoringList.size(), 3u);
    EXPECT_EQ(result.scoringList[0].label, "莊　家");
    EXPECT_EQ(result.scoringList[1].tai, 6);
    EXPECT_EQ(result.scoringMessage, "莊家、連 3 拉 3、自摸");
    // Banker 1, extension 6 and self-draw 1 are 8 points, and 8 * 200 = 1600, so the base of 600
    // is not in this figure.
    EXPECT_EQ(result.winnerScore, 1600);
    EXPECT_EQ(result.winnerName + "/" + result.loserName, "阿上/");
    // The rows go by windOrder and not by seat: T with 1 comes first, and B with 3 is at index 2.
    EXPECT_EQ(result.playerInfoData[0].bankerExtension, 3);
    EXPECT_EQ(result.playerInfoData[2].name, "我");
    EXPECT_FALSE(result.playerInfoData[2].bankerExtension);
}

TEST_F(Settlement, NobodyPaysTheBadgeAndNobodyEndsBelowZero) {
    // Round 3 makes B the banker, so at extension 2 L owes 600 + 5 * 200 = 1600.
    terms.roundData = {.round = 3, .extension = 2, .score = {{100, 0, 0, -100}}};
    terms.effects.badge = 10.1;
    const ScoringResult result = settle(B, L);
    // 10.1 percent of 1600 is 161.6, rounded down. B gets it on top, while L still loses just
    // 1600, so the gains do not add up to zero.
    EXPECT_EQ(result.buildingEffect, 161);
    EXPECT_EQ(result.tally.gain, 1600);
    EXPECT_EQ(result.infoOf(B).playerScore, 1761);
    EXPECT_EQ(result.infoOf(B).money, 31761);
    EXPECT_EQ(result.infoOf(L).playerScore, -1600);
    // L has only 1000 coins. Its money stops at 0, but its score keeps the full loss.
    EXPECT_EQ(result.infoOf(L).money, 0);
    EXPECT_EQ(result.roundData.score, (Amounts{{1861, 0, 0, -1700}}));

    EXPECT_EQ(settle(B, std::nullopt).buildingEffect, 181) << "of one payer's 1,800";
    EXPECT_EQ(settle(R, B).buildingEffect, 0);
}

}  // namespace
}  // namespace brivo
