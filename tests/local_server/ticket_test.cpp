/*
 * Checks that a ticketed action happens at most once, whatever the client repeats. The
 * parameterised tests run the same two scenarios for five actions: repeat after success, and ask
 * for the status before acting. Both compare the village and alliance before and after, with a
 * restart in between to show that the outcome is stored. A last test covers a ticket whose action
 * was refused.
 */
#include "local_server/server_fixture.h"

namespace brivo {
namespace {

/// Each of the five ticketed actions can succeed in the state that this sets up.
struct Ticket : ServerFixture, testing::WithParamInterface<std::string> {
    void SetUp() override {
        registerPlayer();
        ask("alliance_request_respond", {{"uid", "100001"}, {"answer", "accept"}});
        wait(HOUR);
        ask("building_upgrade", ticketed(building("gold_box")));

        // Speeding up needs the gold_box upgrade already running, while a new upgrade needs
        // another building and the "vip" type, since the normal place is taken. The one payload
        // carries the fields of all five actions.
        payload = building(GetParam() == "building_speed_up" ? "gold_box" : "scroll", "vip");
        payload.update({{"uid", "100001"}, {"friendship", 0}, {"ticket_id", "t"}});
    }

    json state() { return {village(), ask("alliance_info")}; }
    json status() { return ask("ticket_status", {{"ticket_ids", {"t"}}}).at("data").at("t"); }

    json payload;
};

TEST_P(Ticket, ARepeatGetsTheFirstAnswerAndDoesNothing) {
    const json before = state();
    const json first = ask(GetParam(), payload);
    const json after = state();
    // Guards the later comparison: an action without effect would make "nothing changed"
    // meaningless.
    EXPECT_NE(after, before);

    restart();
    EXPECT_EQ(status(), json({{"is_done", true}, {"output", first.dump()}}));
    EXPECT_EQ(ask(GetParam(), payload), first);
    EXPECT_EQ(state(), after);
}

TEST_P(Ticket, OnceReportedAsNotDoneItIsNeverDone) {
    const json before = state();
    // Asking about an unused ticket settles it as not done, so the action sent later with it gets
    // common_5, even after a restart.
    EXPECT_EQ(status(), json({{"is_done", false}, {"output", ""}}));
    restart();
    EXPECT_EQ(code(GetParam(), payload), "common_5");
    EXPECT_EQ(status()["is_done"], false);
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, Ticket,
                         testing::Values("building_upgrade", "building_speed_up",
                                         "alliance_upgrade", "alliance_remove",
                                         "alliance_collect_money"),
                         [](const auto& test) { return test.param; });

using RefusedTicket = ServerFixture;

TEST_F(RefusedTicket, StaysRefusedWhenItsActionHasBecomePossible) {
    registerPlayer();
    const json upgrade = ticketed(building("badge"));
    EXPECT_EQ(code("building_upgrade", upgrade), "building_upgrade_1");
    // Level 99 opens the badge, yet the old ticket repeats its stored refusal; a new attempt needs
    // a new ticket.
    ask("user_update", update(99));
    EXPECT_EQ(code("building_upgrade", upgrade), "building_upgrade_1");
}

}  // namespace
}  // namespace brivo
