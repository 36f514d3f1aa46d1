/*
 * Checks on a virtual clock when timers fire, and that a seeded Random gives fixed numbers.
 */
#include "core/scheduler.h"

#include <gtest/gtest.h>

#include "core/random.h"

namespace brivo {
namespace {

TEST(Scheduler, FiresByDueTimeThenByAge) {
    VirtualScheduler scheduler;
    std::string calls;
    CompositeDisposable timers;
    const auto note = [&](Millis delay, char name) {
        scheduler.after(delay, [&calls, name] { calls += name; }).addTo(timers);
    };
    note(20ms, 'd');
    // c is made at 10 ms and due at once, but b, due at the same time, is older and goes first. d,
    // due at 20 ms, is not reached.
    scheduler.after(10ms, [&] { note(0ms, 'c'); }).addTo(timers);
    note(10ms, 'b');
    note(0ms, 'a');
    EXPECT_EQ(calls, "");
    scheduler.advance(19ms);
    EXPECT_EQ(calls, "abc");
    timers.clear();
    EXPECT_TRUE(scheduler.isIdle());
}

TEST(Scheduler, ARepeatingTimerMayEndItself) {
    VirtualScheduler scheduler(1000);
    std::vector<EpochSeconds> ticks;
    Disposable timer;
    timer = scheduler.every(1s, [&] {
        // On the third tick the timer drops its own callback, which must live on until the
        // push_back is done.
        if (ticks.size() == 2) timer = {};
        ticks.push_back(scheduler.now());
    });
    scheduler.advance(10s);
    EXPECT_EQ(ticks, (std::vector<EpochSeconds>{1001, 1002, 1003}));
}

TEST(Random, ASeedReplaysAlikeEverywhere) {
    // The engine's first outputs for this seed are 14514284786278117030 and 4620546740167642908.
    Random random(5489);
    // The first output ends in 30; modulo 100 plus the lower bound 1 gives 31.
    EXPECT_EQ(random.between(1, 100), 31);
    EXPECT_NEAR(random.real(), 4620546740167642908.0 / 0x1p64, 1e-15);
}

}  // namespace
}  // namespace brivo
