#include <gtest/gtest.h>

#include "core/random.h"
#include "mahjong/letters.h"
#include "mahjong/meld_manager.h"
#include "mahjong/wall.h"
#include "mahjong/win_shape.h"

namespace brivo {
namespace {

using meld_manager::ConcealedKongs;
using Combine = std::vector<Decomposition>;

MeldAnalysis analyse(std::string_view hand, std::string_view tile,
                     ConcealedKongs concealedKongs = ConcealedKongs::Ignore) {
    return meld_manager::computing(tilesOf(hand), tileOf(tile), concealedKongs);
}

TEST(MeldAnalysis, ChowsStayWithinASuit) {
    using Runs = std::vector<std::array<Tile, 3>>;
    // Runs come lowest first, whatever place the added tile takes in them.
    EXPECT_EQ(analyse("2356", "4").chow, (Runs{{2, 3, 4}, {3, 4, 5}, {4, 5, 6}}));
    EXPECT_EQ(analyse("78AB", "9").chow, (Runs{{7, 8, 9}}));
    EXPECT_EQ(analyse("PQST", "R").chow, (Runs{{25, 26, 27}}));
    EXPECT_EQ(analyse("23", "1").chow, (Runs{{1, 2, 3}}));
    EXPECT_EQ(analyse("QRTU", "S").chow, Runs{});
}

TEST(MeldAnalysis, ListsTheExtraTilesKongBeforeFoursInTheHand) {
    const MeldAnalysis plain = analyse("1111 555", "5");
    EXPECT_EQ(lettersOf(plain.pung), "5");
    EXPECT_EQ(lettersOf(plain.kong), "5");
    // The added tile's kong comes first, then the fours already in hand: 5, then 1 and S.
    EXPECT_EQ(lettersOf(analyse("1111 555 SSSS", "5", ConcealedKongs::Include).kong), "51S");
}

TEST(MeldAnalysis, CombineKeepsTheOrderAndRepeatsOfTheSearch) {
    EXPECT_EQ(analyse("5", "5").combine, (Combine{{0, 0}}));
    // The pairs hold runs, then triplets: 111222333 is read first as three runs, then as three
    // triplets.
    EXPECT_EQ(analyse("111222333 5", "5").combine, (Combine{{3, 0}, {0, 3}}));
    // The same split is expected ten times; removing duplicates would fail here.
    EXPECT_EQ(analyse("123456789 AAA SSS W", "W").combine, Combine(10, {3, 2}));
    EXPECT_EQ(analyse("123456789 AAA SSS W", "X").combine, Combine{});
}

TEST(Waits, AreEveryTileThatCompletesThePairAndMelds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1112345678999 SSS", "123456789"},
        {"11 SS", "1S"},
        {"89 ABC SS", "7"},
        {"1111 234", "14"},  // a fifth copy counts
        {"ST WW", ""},
        {"11 44 77 AA DD GG JJ MM", ""},
    };
    for (const auto& [hand, waits] : cases) {
        EXPECT_EQ(lettersOf(findWaits(TileCounts(tilesOf(hand)))), waits) << hand;
    }
}

// The expected depths count the pair as one, a meld as one, and every three tiles missing from a
// hand of 16 or 17 as a meld already exposed. 1123 STU has seven tiles, so three melds count as
// exposed; its pair makes 4, and using 11 leaves no 123. Without a pair no concealed meld counts,
// so 123 S stays at 4.
TEST(MaxMeld, CountsMeldsOnlyBesideAPair) {
    const std::pair<std::string_view, int> cases[] = {
        {"123456789 ABC STUV", 0},
        {"123456789 ABC SSUV", 5},
        {"123456789 ABC SSUU U", 6},
        {"123 S", 4},
        {"1123 STU", 4},     // the pair breaks the only chow
        {"1123 SSU Z1", 5},  // unless there is another
    };
    for (const auto& [hand, depth] : cases) {
        EXPECT_EQ(maxMeld(TileCounts(tilesOf(hand))), depth) << hand;
    }
}

TEST(WinShape, AgreesWithTheSearchOnCrowdedHands) {
    Random random(7);
    int readyHands = 0;
    for (int round = 0; round < 1000; ++round) {
        // Tiles from a few neighbouring codes, across any border between suits, often come close.
        const Tile lowest = random.between(FIRST_TILE, FIRST_FLOWER - 7);
        Tiles hand = buildWall(random);
        std::erase_if(hand, [&](Tile tile) { return tile < lowest || tile >= lowest + 7; });
        // Leaves 3n + 1 tiles, the size that one more tile can turn into melds and a pair.
        hand.resize(3 * random.between(0, 5) + 1);

        const TileCounts counts(hand);
        Tiles searched;
        for (Tile tile = FIRST_TILE; tile < FIRST_FLOWER; ++tile) {
            const bool wins = maxMeld(counts.with(tile)) == WINNING_DEPTH;
            ASSERT_EQ(isCompleteHand(counts.with(tile)), wins) << lettersOf(hand) << " " << tile;
            if (wins) searched.push_back(tile);
        }
        ASSERT_EQ(findWaits(counts), searched) << lettersOf(hand);
        readyHands += !searched.empty();
    }
    // Agreement on hands that never win would prove little, so enough of them must be one tile
    // from winning.
    EXPECT_GT(readyHands, 300);
}

}  // namespace
}  // namespace brivo
