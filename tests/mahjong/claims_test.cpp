/*
 * Checks who may claim a discard, in what order they are asked and when a claim is withheld. Hands
 * and draws are stacked in advance, so each discard meets known claims. Play passes from B to R, T
 * and L; a test answers the pending offer, then reads who is waited for next. When the claims are
 * declined, the next seat draws and has to discard.
 */
#include "mahjong/stacked_table.h"

namespace brivo {
namespace {

using enum BidAction;
using Claims = StackedTable;

// The other tiles stand three apart or are single honours, so a 5 offers just the one kind of
// claim being tested.
constexpr std::string_view CHOWS_5 = "34 9 ADG JMP STUV WXY";
constexpr std::string_view PUNGS_5 = "55 9 ADG JMP STUV WXY";
constexpr std::string_view KONGS_5 = "555 ADG JMP STUV WXY";
constexpr std::string_view WINS_ON_5 = "46 789 ABC DEF JKL QQ";

TEST_F(Claims, GoByKindBeforeNearness) {
    start({.r = CHOWS_5, .t = PUNGS_5, .l = WINS_ON_5, .draws = "5"});
    discard(B, "5");
    EXPECT_EQ(waitingFor(), "L: win");
    answer(L, Cancel);
    EXPECT_EQ(waitingFor(), "T: pung 555");
    answer(T, Cancel);
    // A chow is written with the claimed tile in the middle: 354 takes the 5 with 3 and 4.
    EXPECT_EQ(waitingFor(), "R: chow 354");
    answer(R, Cancel);
    EXPECT_EQ(lettersOf(table->pond()), "5");
    EXPECT_EQ(waitingFor(), "R discards");
}

TEST_F(Claims, OfTwoWinnersTheNearerIsAskedFirst) {
    start({.b = WINS_ON_5, .r = WINS_ON_5, .draws = "5", .banker = T});
    discard(T, "5");
    // From T the turn reaches L, B and then R, so B is nearer than R.
    EXPECT_EQ(waitingFor(), "B: win");
    answer(B, Cancel);
    answer(R, Win);
    EXPECT_EQ(outcome(), "R from T: 莊家 門清 人胡 天聽 平胡");
}

TEST_F(Claims, TheNextSeatMayNotKongAndTheOthersMayNotChow) {
    start({.r = KONGS_5, .t = CHOWS_5, .l = KONGS_5, .draws = "5"});
    discard(B, "5");
    // L is asked before R although R sits nearer, because R may only pung. T could chow but is not
    // the next seat and is never asked.
    EXPECT_EQ(waitingFor(), "L: pung 555, kong 5555");
    answer(L, Cancel);
    EXPECT_EQ(waitingFor(), "R: pung 555");
    answer(R, Cancel);
    EXPECT_EQ(waitingFor(), "R discards");
}

TEST_F(Claims, APungTakesTheDiscardAndSkipsTheSeatsBetween) {
    start({.t = KONGS_5, .draws = "5"});
    discard(B, "5");
    answer(T, Pung, "555");
    EXPECT_EQ(tilesAt(T).melds, Melds{.pungs = {5}});
    EXPECT_FALSE(tilesAt(B).discarded);
    // One 5 is left after the pung, and it may not be thrown straight away; it is free again after
    // another discard.
    EXPECT_FALSE(table->discard(T, 5));
    discard(T, "S");
    EXPECT_EQ(lettersOf(table->pond()), "S");
    EXPECT_TRUE(tilesAt(T).isEnabled(5));
    EXPECT_EQ(waitingFor(), "L discards");
}

// Taking a chow with 4 and 5 bars 3 and 6, the tiles that complete the same pair; 3 and 5 bar just
// 4. With 3366 left nothing else could be discarded, so the restriction is dropped.
TEST(DiscardRestriction, CoversWhatWouldMakeTheSameMeld) {
    const struct {
        std::string_view handTiles, freeRow, restricted;
    } cases[] = {
        {"45", "23345 67", "336"}, {"35", "2346", "4"}, {"89", "7A", "7"},
        {"ST", "RU", ""},          {"45", "3366", ""},
    };
    for (const auto& c : cases) {
        SeatTiles tiles{.freeRow = tilesOf(c.freeRow)};
        tiles.restrictDiscard(tilesOf(c.handTiles)[0], tilesOf(c.handTiles)[1]);
        EXPECT_EQ(lettersOf(tiles.restricted), c.restricted) << c.handTiles << " " << c.freeRow;
    }
}

TEST_F(Claims, ATileDeclinedOrDiscardedIsPassedOnUntilTheNextDraw) {
    start({.l = KONGS_5, .draws = "5 5 9 9 5"});
    discard(B, "5");
    answer(L, Cancel);
    discard(R, "5");
    EXPECT_EQ(waitingFor(), "T discards") << "L has declined a 5";
    discard(T, "9");
    discard(L, "5");
    discard(B, "5");
    EXPECT_EQ(waitingFor(), "R discards") << "L has discarded a 5";
    for (SeatName seat : {R, T, L}) discard(seat, "R");
    discard(B, "R");
    // R has already drawn, so this sets T's next tile. L has drawn since discarding its 5 and may
    // claim again.
    table->pickNextTile(5);
    discard(R, "R");
    discard(T, "5");
    EXPECT_EQ(waitingFor(), "L: pung 555");
}

TEST_F(Claims, ADeclinedSelfDrawIsPassedOnEvenWhenItIsKept) {
    start({.b = "34 678 ABC DEF JKL QQ", .draws = "5 5 8"});
    answer(B, Cancel);
    discard(B, "8");
    // Answers the offer that follows the discard; the hand still waits for 2, 5 and 8, but the
    // declined 5 stays closed.
    answer(B, Cancel);
    EXPECT_EQ(lettersOf(table->seat(B).listening()), "258");
    discard(R, "5");
    EXPECT_EQ(waitingFor(), "T discards");
}

TEST_F(Claims, AReadyHandIsOfferedNothingButAWin) {
    start({.b = "55 789 ABC DEF JJJ QQ", .draws = "S J 5"});
    discard(B, "S");
    answer(B, Listening);
    // B holds JJJ but has declared itself ready, so no pung or kong is offered.
    discard(R, "J");
    discard(T, "5");
    EXPECT_EQ(waitingFor(), "B: win");
}

}  // namespace
}  // namespace brivo
