/*
 * Plays until the seed changes, which shows only after the next game's first hand, and expects a
 * fresh run from that seed to repeat the hand.
 */
#include "self_play/self_play.h"

#include <gtest/gtest.h>

#include "self_play/trace.h"

namespace brivo {
namespace {

TEST(SelfPlay, AnyGameReplaysFromItsOwnSeed) {
    SelfPlay run(1);
    std::string firstHandOfSecondGame;
    while (run.gameSeed() == 1) firstHandOfSecondGame = traceLine(run.playHand());
    EXPECT_EQ(traceLine(SelfPlay(run.gameSeed()).playHand()), firstHandOfSecondGame);
}

}  // namespace
}  // namespace brivo
