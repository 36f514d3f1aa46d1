/*
 * Posts bodies to the local server and checks its envelope: digests in both directions, when an
 * answer is delivered, and what becomes of cut, odd or deeply nested input. The first test carries
 * its own digests, worked out for the key KEY; the others let the fixture's form build the bodies.
 */
#include "local_server/server_fixture.h"

namespace brivo {
namespace {

using Envelope = ServerFixture;

// The digests were worked out with md5sum.
TEST_F(Envelope, ChecksAndGivesDigestsOverUnescapedValues) {
    restart("KEY");
    const std::string bind =
        "action=user_bind&device_id=a%20b&payload=%7B%22type%22%3A%22google%22%2C%22value%22%3A"
        "%22%26%3D%7C%E4%B8%AD%22%7D&system=android&token=T&version=411"
        "&hash=12142bc954f63619dce225938e33acf9";
    EXPECT_EQ(
        post(bind),
        json({{"result", true}, {"payload", "{}"}, {"hash", "37853a99887e208284c0496f227354cd"}}));

    const std::string withoutToken =
        "action=system_check_version&device_id=d&payload=null&system=android&version=411"
        "&hash=aa6ba347951fee883469c25520369475";
    // The payload is a string that holds JSON, and this request is accepted without a token.
    EXPECT_EQ(post(withoutToken)["payload"], R"({"has_new_version":"false"})");

    restart("OTHER");
    EXPECT_EQ(post(bind)["result"], false);
}

TEST_F(Envelope, AnswersInALaterEventUnlessRequestOrServerIsGone) {
    registerPlayer();
    int answers = 0;
    const auto sign = [&] {
        return server->send({.body = form("sign_sign", "{}")}, [&](const auto&) { ++answers; });
    };
    // The returned handle is disposed at once, which calls the request off.
    sign().dispose();
    // Held in a variable, so that the restart below, and not the loss of the handle, is what
    // silences it.
    const auto orphan = sign();
    restart();
    EXPECT_EQ(ask("sign_info")["sign_up_to"], 0);

    const auto kept = sign();
    EXPECT_EQ(answers, 0);
    // A time step of zero is enough to deliver the answer, which send itself had not done.
    scheduler.advance(0ms);
    EXPECT_EQ(answers, 1);
}

TEST_F(Envelope, MangledFormsAreTurnedDown) {
    registerPlayer();
    const std::string good = form("sign_info", "{}");
    std::vector<std::string> bodies{"&&=&", "\xff%zz=%", form("no_such_action", "{}"),
                                    form("sign_info", "{"), form("sign_info", "\"\xff\"")};
    // Each shorter beginning of a good form, from empty to one character short, must be refused
    // too.
    for (std::size_t size = 0; size < good.size(); ++size) bodies.push_back(good.substr(0, size));
    for (const std::string& body : bodies) {
        EXPECT_NE(post(body)["payload"].dump().find("common_2"), std::string::npos) << body;
    }
}

TEST_F(Envelope, NoPayloadCrashesAnActionOrCostsTheToken) {
    const std::string values[] = {"null", "-1e308", "1e308", "\"\"", "\"'); --\"", "[7]"};
    for (const std::string& value : values) {
        // Each value gets a new player with an ally, so that the effects of an earlier value do
        // not carry over.
        registerPlayer();
        ask("alliance_request_respond", {{"uid", "100001"}, {"answer", "accept"}});
        // One payload carries fields for the various actions, set to the same odd value; the brace
        // that closes it is added on sending.
        std::string payload = R"({"name":"a","data":"b","diff":{"value":1,"exp":)" + value + "}";
        for (const char* field : {"money_value", "money_exp", "level", "ticket_id", "ticket_ids",
                                  "building", "uid", "answer", "type", "value"}) {
            payload += ",\"" + std::string(field) + "\":" + value;
        }
        for (const char* action :
             {"user_update", "user_load", "user_bind", "game_result_report", "ticket_status",
              "building_upgrade", "building_finish_upgrade", "alliance_request_send",
              "alliance_request_respond", "alliance_upgrade"}) {
            for (const std::string& text : {value, payload + "}"}) {
                const std::string answer = post(form(action, text)).dump();
                EXPECT_EQ(answer.find("common_4"), answer.npos) << action;
            }
        }
        wait(HOUR);
        // The token must still work, and an hour of earnings must leave the vault within its 5000.
        EXPECT_EQ(code("game_rank"), "ok");
        EXPECT_LE(ask("alliance_info").at("uncollect_money").get<double>(), 5000);
    }
}

TEST_F(Envelope, DeepNestingDoesNotOverflowTheStack) {
    // A parser that calls itself for each level would go 20,000 calls deep here.
    const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
    token = ask("user_register").at("token");
    // Inside the last argument of update the nesting is accepted; as a field of the payload itself
    // it is refused.
    EXPECT_EQ(code("user_update", update(1, 4, R"({"player_info":)" + deep + "}")), "ok");
    EXPECT_EQ(post(form("ticket_status", R"({"ticket_ids":)" + deep + "}"))["result"], false);
}

}  // namespace
}  // namespace brivo
