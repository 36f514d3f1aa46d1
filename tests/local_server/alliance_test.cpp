/*
 * Drives the local server's alliance actions: requests, invitations, recommendations, and a vault
 * that fills with time and with the help of allies. SetUp registers a player who already has a
 * request from ASKER. The helpers return either the answer or its code, and wait moves the time on
 * which invitations and earnings depend.
 */
#include <set>

#include "local_server/server_fixture.h"

namespace brivo {
namespace {

constexpr auto ASKER = "100001";

struct Alliance : ServerFixture {
    void SetUp() override { registerPlayer(); }

    json info() { return ask("alliance_info"); }
    json firstAlly() { return info().at("alliance_info").at(0); }
    std::string invite(const std::string& id) {
        return code("alliance_request_send", {{"uid", id}});
    }
    std::string respond(const std::string& answer) {
        return code("alliance_request_respond", {{"uid", ASKER}, {"answer", answer}});
    }
    // The caller states the friendship it believes in, and the server raises it only if that is
    // the present one.
    json raise(int friendship) {
        return ask("alliance_upgrade", ticketed({{"uid", ASKER}, {"friendship", friendship}}));
    }
    void report(double gain) {
        ask("game_result_report", {{"diff", {{"value", gain}, {"exp", 0}}}});
    }
};

TEST_F(Alliance, ARequestIsAcceptedRaisedToTheCapAndRemoved) {
    EXPECT_EQ(info()["alliance_request_info"],
              json({{{"uid", ASKER}, {"name", "春嬌姨"}, {"level", 3}}}));
    EXPECT_EQ(raise(0)["err_code"], "alliance_upgrade_1");
    EXPECT_EQ(ask("alliance_request_respond", {{"uid", ASKER}, {"answer", "accept"}}),
              json({{"friendship", 0}, {"upgrade_gem_cost", 1}}));
    EXPECT_EQ(respond("accept"), "alliance_request_respond_3");
    EXPECT_EQ(info()["alliance_request_info"], json::array());

    EXPECT_EQ(raise(0), json({{"friendship", 10}, {"upgrade_gem_cost", 2}}));
    // The friendship is 10 by now, so the stated 0 is out of date.
    EXPECT_EQ(raise(0)["err_code"], "alliance_upgrade_2");
    const int cap = info()["alliance_max_friendship"];
    // Each answer feeds the next request, so the loop does not rely on the size of a step.
    for (int friendship = 10; friendship < cap;) friendship = raise(friendship).at("friendship");
    EXPECT_EQ(raise(cap)["err_code"], "alliance_upgrade_3");
    EXPECT_EQ(firstAlly()["friendship"], cap);

    EXPECT_EQ(code("alliance_remove", ticketed({{"uid", ASKER}})), "ok");
    EXPECT_EQ(code("alliance_remove", ticketed({{"uid", ASKER}})), "alliance_remove_1");
    EXPECT_EQ(info()["alliance_info"], json::array());
}

TEST_F(Alliance, InvitationsAreAcceptedInTurnAsFarAsThereIsRoom) {
    EXPECT_EQ(invite("42"), "alliance_request_send_1");
    EXPECT_EQ(invite(uid), "alliance_request_send_3");
    // ASKER's own request is still waiting, which rules out inviting them.
    EXPECT_EQ(invite(ASKER), "alliance_request_send_5");
    for (const char* other : {"100004", "100003", "100002"}) {
        EXPECT_EQ(invite(other), "ok");
        // The invitations lie a second apart, so that their order is clear.
        wait(1);
    }
    EXPECT_EQ(invite("100004"), "alliance_request_send_4");

    wait(MINUTE);
    // There is room for two, so 100004 and 100003 are in and 100002 is left out. While it is full,
    // a new invitation and the accepting of a request are refused.
    EXPECT_EQ(info()["alliance_info"].size(), 2U);
    EXPECT_EQ(invite("100004"), "alliance_request_send_2");
    EXPECT_EQ(invite("100002"), "alliance_request_send_6");
    EXPECT_EQ(respond("accept"), "alliance_request_respond_4");

    ask("user_update", update(99));
    // The raised building adds room, and the request refused above can be accepted.
    raiseBuilding("alliance");
    EXPECT_EQ(respond("accept"), "ok");
}

TEST_F(Alliance, OnlyStrangersAreRecommended) {
    respond("reject");
    invite("100002");
    // After this minute 100002 is an ally, while the invitation to 100003 below stays open;
    // neither may be recommended.
    wait(MINUTE);
    invite("100003");
    std::set<std::string> seen;
    for (int reload = 0; reload < 20; ++reload) {
        const json players = ask("alliance_recommend").at("recommend_info");
        EXPECT_EQ(players.size(), 6U);
        for (const json& player : players) seen.insert(player.at("uid").get<std::string>());
    }
    EXPECT_EQ(seen.size(), 10U);
    EXPECT_FALSE(seen.contains("100002") || seen.contains("100003"));
}

TEST_F(Alliance, TheVaultFillsUpToItsCapacityAndOpensAfterItsWait) {
    const int seconds = info()["next_collect_time_left"];
    // Asking often loses no fraction of a coin.
    for (int second = 0; second < 50; ++second) {
        wait(1);
        info();
    }
    // 50 seconds have gone, and 50 + seconds - 51 stops one second short of the collecting time.
    wait(seconds - 51);
    EXPECT_EQ(code("alliance_collect_money", ticketed()), "alliance_collect_money_1");
    wait(1);
    EXPECT_EQ(ask("alliance_collect_money", ticketed()),
              json({{"money", 2000 * seconds / HOUR}, {"next_collect_time_left", seconds}}));
    EXPECT_EQ(code("alliance_collect_money", ticketed()), "alliance_collect_money_1");

    wait(HOUR);
    raiseBuilding("gold_mine");
    EXPECT_EQ(info()["uncollect_money"], 2000);
    wait(DAY);
    // A day at 2000 an hour would bring 48,000, so the capacity of 5000 is what limits it.
    EXPECT_EQ(info()["uncollect_money"], 5000);
    EXPECT_EQ(info()["max_money"], 5000);
}

TEST_F(Alliance, AlliesFeedTheVaultByFriendshipAndStage) {
    respond("accept");
    report(10'000);
    report(-10'000);
    raise(0);
    report(10'000);
    // A gain of 10,000 brings 300 at friendship 0 and 350 at friendship 10; the loss between them
    // takes nothing away.
    EXPECT_EQ(info()["uncollect_money"], 300 + 350);

    wait(3 * MINUTE);
    EXPECT_EQ(firstAlly()["coin_contribution"], 650 + 175);
    ask("user_update", update(1, 5));
    wait(3 * MINUTE);
    // After update(1, 5) the same three minutes bring 1750 instead of 175.
    EXPECT_EQ(firstAlly()["coin_contribution"], 825 + 1750);

    wait(DAY);
    EXPECT_EQ(info()["uncollect_money"], 5000);
    EXPECT_EQ(info()["uncollect_gem"], info()["max_gem"]);
    EXPECT_EQ(firstAlly()["gem_contribution"], 1);
}

}  // namespace
}  // namespace brivo
