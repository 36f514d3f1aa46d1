/*
 * Checks that a stake level's name, bounds, scores and table colour follow from its number, and
 * that a malformed key gives no level.
 */
#include "core/stake_level.h"

#include <gtest/gtest.h>

namespace brivo {
namespace {

TEST(StakeLevel, FollowsFromItsKey) {
    const GameLevel levels;
    const StakeLevel third = levels["level_3"].value();
    EXPECT_EQ(third.name, "第 3 關");
    EXPECT_EQ(third.scoreBound.min, ExpValue(500'000));
    EXPECT_EQ(third.baseScore, ExpValue(60'000));
    EXPECT_EQ(third.scorePerPoint, ExpValue(20'000));
    EXPECT_EQ(third.beginPoint, ExpValue(5e6));
    EXPECT_EQ(levels.current().scoreBound.min, ExpValue::ZERO);
    // A key without the prefix, one without a number, a negative number, and one too large for 32
    // bits.
    for (const char* key : {"bonus", "level_", "level_-1", "level_99999999999"}) {
        EXPECT_FALSE(levels[key]) << key;
    }
}

TEST(StakeLevel, HasItsOwnTableColour) {
    const Color colours[] = {
        {0.24, 0.8, 0.6366}, {0.4732, 0.24, 0.8}, {0.8, 0.3098, 0.24}, {0.24, 0.3336, 0.8}};
    for (int number = 0; const Color& expected : colours) {
        // The increment comes first, so the four colours belong to levels 1 to 4.
        const Color colour = stakeLevel(++number).baseColor;
        EXPECT_NEAR(colour.red, expected.red, 1e-4) << number;
        EXPECT_NEAR(colour.green, expected.green, 1e-4) << number;
        EXPECT_NEAR(colour.blue, expected.blue, 1e-4) << number;
    }
}

}  // namespace
}  // namespace brivo
