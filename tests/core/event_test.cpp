/*
 * Checks the order and lifetime of callbacks in events, disposables, lifetimes and tasks, above
 * all when something is added, ended or settled while others are still waiting.
 */
#include "core/event.h"

#include <gtest/gtest.h>

#include "core/lifetime.h"
#include "core/task.h"

namespace brivo {
namespace {

TEST(Event, EmitCallsThoseRegisteredAtItsStart) {
    Event<> event;
    std::string calls;
    Disposable late, c;
    const auto a = event.listen([&] { calls += 'a'; });
    const auto b = event.once([&] {
        calls += 'b';
        c.dispose();
        // Added during the first emit, this handler is first called by the second; b, registered
        // with once, is gone by then.
        late = event.listen([&] { calls += 'L'; });
    });
    c = event.listen([&] { calls += 'c'; });

    event.emit();
    event.emit();
    EXPECT_EQ(calls, "abcaL");
}

TEST(Event, AHandlerDiesWithItsOwnerEvenInMidEmit) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Disposable>();
    const auto first = event->listen([&] {
        // The next handler's owner and the event itself both go while emit is still on the stack,
        // so emit must not touch either again.
        owner.reset();
        event.reset();
    });
    *owner = event->listen([] { FAIL(); });
    event->emit();
}

TEST(Disposable, CompositeEndsMembersOnceInOrderAndStaysDisposed) {
    std::string calls;
    CompositeDisposable composite;
    DynamicDisposable([&] { calls += '1'; }).addTo(composite);
    DynamicDisposable([&] { calls += '2'; }).addTo(composite);
    EXPECT_EQ(calls, "");
    composite.dispose();
    composite.dispose();
    // The composite is already disposed, so the new member ends at once and adds the 3.
    DynamicDisposable([&] { calls += '3'; }).addTo(composite);
    EXPECT_EQ(calls, "123");
}

TEST(Lifetime, SilencesCallbacksThatOutliveIt) {
    int sum = 0;
    auto lifetime = std::make_unique<Lifetime>();
    const auto add = lifetime->guard([&](int number) { sum += number; });
    add(1);
    lifetime.reset();
    add(10);
    EXPECT_EQ(sum, 1);
}

TEST(Task, AllKeepsTheOrderOfTheListAndTheFirstOutcome) {
    std::vector<Task<int>::Resolve> resolve;
    Task<int>::Reject rejectLast;
    const auto pending = [&](auto onResolve, auto onReject) {
        resolve.push_back(onResolve);
        rejectLast = onReject;
    };
    std::vector<int> values;
    Task<int>::all({Task<int>(pending), Task<int>(pending)})
        .next([](const auto&) { throw std::runtime_error("must not stop the next handler"); })
        .next([&](const auto& all) { values = all; }, [](const auto&) { FAIL(); });
    // The second task settles first: 21 and the rejection come too late to change its 20, and the
    // result waits for the first task's 10. The order of the list, not of arrival, gives 10, 20.
    resolve[1](20);
    resolve[1](21);
    rejectLast("too late");
    EXPECT_TRUE(values.empty());
    resolve[0](10);
    EXPECT_EQ(values, (std::vector{10, 20}));

    const auto failed = Task<int>::all({Task<int>(pending)});
    rejectLast("lost");
    std::string reason;
    // The handler is attached after the rejection and must still be told the reason.
    failed.catchError([&](const std::string& why) { reason = why; });
    EXPECT_EQ(reason, "lost");
}

}  // namespace
}  // namespace brivo
