/*
 * Plays hands from stacked walls to pin down when a kong is offered, how it lies on the table and
 * whether its replacement tile may win. Each case deals fixed tiles, moves the seats through
 * StackedTable and reads the result from the melds, waitingFor() or outcome(). The order of the
 * draws matters, since a claim changes who takes the next tile.
 */
#include "mahjong/stacked_table.h"

namespace brivo {
namespace {

using KongRow = std::vector<Kong>;

class Kongs : public StackedTable {
protected:
    /// R pungs B's 5 and discards its S, and the others discard a U each, which brings R's draw.
    void drawFourthOfPung(const Deal& deal) {
        start(deal);
        discard(B, "5");
        answer(R, BidAction::Pung, "555");
        discard(R, "S");
        // Only a ready hand gets this offer: 789 ABC DEF JK QQ waits on L, while 1111 ADG JMP TUV
        // is far from ready.
        if (table->seat(R).offer()) answer(R, BidAction::Listening);
        for (SeatName seat : {T, L, B}) discard(seat, "U");
    }
};

TEST_F(Kongs, FourFromTheHandLieConcealedAndTheReplacementMayWin) {
    start({.b = "1111 789 ABC DEF JK Q", .draws = "Q L"});
    EXPECT_EQ(waitingFor(), "B: kong 1111");
    answer(B, BidAction::Kong, "1111");
    EXPECT_EQ(tilesAt(B).melds.kongs, (KongRow{{1, true}}));
    EXPECT_EQ(lettersOf(tilesAt(B).freeRow), "789ABCDEFJKQQ");
    answer(B, BidAction::Win);
    EXPECT_EQ(outcome(), "B: 莊家 自摸 門清 槓上開花 不求人 地聽");
}

// The second kong brings L, which completes JKL, yet T may only discard. In the second deal the
// replacement is the flower Z1, and the L that replaces the flower may win.
TEST_F(Kongs, AfterAClaimedKongNoReplacementWinsUntilAFlower) {
    const std::string_view hand = "555 111 ABC DEF JK QQ";
    start({.t = hand, .draws = "5 1 L"});
    discard(B, "5");
    answer(T, BidAction::Kong, "5555");
    answer(T, BidAction::Kong, "1111");
    EXPECT_EQ(tilesAt(T).melds.kongs, (KongRow{{5, false}, {1, true}}));
    EXPECT_EQ(waitingFor(), "T discards");

    start({.t = hand, .draws = "5 Z1 L"});
    discard(B, "5");
    answer(T, BidAction::Kong, "5555");
    answer(T, BidAction::Win);
    EXPECT_EQ(outcome(), "T: 自摸 槓上開花");
}

// R's 34 could chow the same 5, a claim that T's kong outranks. Once T declines 1111, the turn
// must stay with T and not fall back to R.
TEST_F(Kongs, DecliningAKongOnAReplacementDoesNotResumeTheOldClaims) {
    start({.r = "34 9 ADG JMP STUV WXY", .t = "555 111 JMP STUV WXY", .draws = "5 1"});
    discard(B, "5");
    answer(T, BidAction::Kong, "5555");
    answer(T, BidAction::Cancel);
    EXPECT_EQ(waitingFor(), "T discards");
}

TEST_F(Kongs, AnAddedKongWaitsForRobbersAndIsThenCompleted) {
    drawFourthOfPung({.r = "55 S 789 ABC DEF JK QQ", .draws = "5 UUU 5 L"});
    ASSERT_TRUE(table->seat(R).isListening());
    // The bid is placed directly because answer() would run the clock past the 800 ms in which
    // others may rob the kong. Until then the meld stays a pung and R may discard neither the
    // drawn 5 nor a 7 from its row.
    ASSERT_TRUE(table->choseBid(R, BidChoice::kong(5)));
    EXPECT_TRUE(tilesAt(R).isDrawnOpen);
    EXPECT_FALSE(table->discard(R, 5) || table->discard(R, 7));
    scheduler.advance(799ms);
    EXPECT_EQ(tilesAt(R).melds, Melds{.pungs = {5}});
    scheduler.advance(1ms);
    EXPECT_EQ(tilesAt(R).melds, (Melds{.kongs = {{5, false}}}));
    answer(R, BidAction::Win);
    EXPECT_EQ(outcome(), "R: 眼牌 自摸 獨聽 槓上開花");
}

TEST_F(Kongs, AComputersAddedKongCanBeRobbedOrLetPass) {
    globals.IS_AI = true;
    for (BidAction action : {BidAction::Win, BidAction::Cancel}) {
        // R pungs the first 5, T and L draw the two R tiles, and B draws 6 and lets T go. B's 4
        // and 6 now wait on 5 alone, the tile R draws next and adds to its pung.
        start({.b = "4 T 789 ABC DEF JKL QQ", .r = "55 9 ADG JMP STUV WXY", .draws = "5 RR 6 5"});
        discard(B, "5");
        discard(B, "T");
        answer(B, BidAction::Cancel);
        ASSERT_EQ(waitingFor(), "B: win");
        answer(B, action);
        const bool robs = action == BidAction::Win;
        EXPECT_EQ(outcome(), robs ? "B from R: 莊家 門清 獨聽 搶槓 平胡" : "not over");
        EXPECT_EQ(tilesAt(R).melds.kongs.empty(), robs);
    }
}

TEST_F(Kongs, OfAnAddedKongAndAFourTheChosenOneIsMade) {
    const Deal deal{.r = "55 1111 ADG JMP STUV", .draws = "5 RRR 5"};
    drawFourthOfPung(deal);
    EXPECT_EQ(waitingFor(), "R: kong 1111, kong 5555");
    answer(R, BidAction::Kong, "1111");
    // The drawn 5 was not used, so it moves into the free row beside the open pung and can still
    // be added later.
    EXPECT_EQ(tilesAt(R).melds, (Melds{.kongs = {{1, true}}, .pungs = {5}}));
    EXPECT_EQ(lettersOf(tilesAt(R).freeRow), "5ADGJMPTUV");

    drawFourthOfPung(deal);
    answer(R, BidAction::Kong, "5555");
    EXPECT_EQ(tilesAt(R).melds, (Melds{.kongs = {{5, false}}}));
    EXPECT_EQ(waitingFor(), "R: kong 1111");
}

}  // namespace
}  // namespace brivo
