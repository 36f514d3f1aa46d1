/*
 * Checks how the wall is built, dealt and rearranged by luck. A wall is a row of tiles drawn from
 * its back, so the strings here read from the last tile to the first.
 */
#include "mahjong/wall.h"

#include <gtest/gtest.h>

#include "mahjong/letters.h"

namespace brivo {
namespace {

TEST(Wall, IsTheFullSetShuffledForward) {
    Random random(5489);
    const Tiles wall = buildWall(random);
    // Twelve tiles give thirteen letters, because Z8 is one tile.
    EXPECT_EQ(lettersOf(Tiles(wall.begin(), wall.begin() + 12)), "GCX9JRQCZ8EOR");
    ASSERT_EQ(wall.size(), 144u);
    for (Tile tile = FIRST_TILE; tile <= LAST_TILE; ++tile) {
        EXPECT_EQ(std::ranges::count(wall, tile), isFlower(tile) ? 1 : 4) << tile;
    }
}

TEST(Wall, SetsFlowersAsideOnlyInTheStartingHand) {
    Wall wall(tilesOf("RRRR RRRR RRRR RRRR Z8 Z7 1234 Z3 5678 Z1 9ABC DEFG Z2"));
    const StartingHand hand = wall.dealHand();
    EXPECT_EQ(lettersOf(hand.tiles), "123456789ABCDEFG");
    EXPECT_EQ(lettersOf(hand.flowers), "Z2Z1Z3");
    // Sixteen tiles and three flowers are gone, and the sixteen R at the front are a reserve that
    // is not counted. A later deal() hands out the flower Z7 like any other tile.
    EXPECT_EQ(wall.leftTileNum(), 2);
    EXPECT_EQ(wall.deal(), tileOf("Z7"));
    EXPECT_FALSE(wall.isLastTile());
    wall.deal();
    EXPECT_TRUE(wall.isLastTile());
}

TEST(Wall, PreDealSwapsTheTopmostHelpfulTileToTheTop) {
    // The hand 23 SS is helped by 1, 4 and S. In the first case the 4 lies nearer the top than the
    // 1 and changes places with T. In the second the 4 is fetched even from within the reserve.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1 4 9 Z1 T", "1T9Z14"},
        {"4 RRRR RRRR RRRR RRRR T", "TRRRRRRRRRRRRRRRR4"},
        {"4 9 1", "491"},
        {"5 9 T", "59T"},
    };
    for (const auto& [before, after] : cases) {
        Wall wall(tilesOf(before));
        wall.preDeal(tilesOf("23 SS"));
        EXPECT_EQ(lettersOf(wall.tiles()), after);
    }
}

}  // namespace
}  // namespace brivo
