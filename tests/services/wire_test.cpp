/*
 * Sends requests from the real client through a real socket to a scripted loopback server, then
 * checks the bytes that arrived and how each request ended. A test hands exchange() the bodies to
 * serve, and exchange() turns the client's callbacks into one string to compare. The socket runs
 * on real time but the client's timers run on the virtual clock, so exchange() has to drive both.
 */
#include <gmock/gmock.h>

#include "platform/system/network_http.h"
#include "services/loopback_server.h"
#include "services/native/nimbra_sdk.h"
#include "services/server/api.h"
#include "support/framework_driver.h"

// The client over a real socket. Every digest here was worked out with md5sum.

namespace brivo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto APP_KEY = "0123456789abcdefghijABCDEFGHIJxy";
// Signed over: 1.5|{"day":"3"}|true
constexpr auto SIGNED = R"({"result":true,"payload":"{\"day\":\"3\"}","extra":1.5,)"
                        R"("hash":"dbc88496ff1ae2751a8b3d496cecffd5"})";

// Carries no hash, yet the client is expected to act on the code. The err_data matters for
// common_3, where it ends up in the store link.
std::string refusal(const std::string& code) {
    return R"({"result":false,"payload":"{\"err_code\":\")" + code +
           R"(\",\"err_data\":\"new.app\"}"})";
}

// Members are built in the order they stand, after the Driver base, so host() is ready for the
// framework and the server exists before its url() is read. The constructor body runs last, when
// context can be used.
struct Wire : testing::Test, Driver {
    Wire() : Driver({.system = {.platformName = "Android"}}) {
        context.scenes.define("blank", [] { return std::make_unique<Scene>(); });
        context.scenes.gotoScene("blank");
    }

    /// Has the server give `bodies` in turn, and tells how the request ended.
    std::string exchange(const std::string& action, const Json& payload,
                         std::deque<std::optional<std::string>> bodies) {
        server.script(std::move(bodies));
        // Callbacks append, so two of them in one turn would show as a longer string.
        std::string outcome;
        api.request(
            action, payload, [&](const Json& answer) { outcome += answer.encode(); },
            [&](const RequestError& error) { outcome += "error " + error.code + error.msg; },
            [&] { outcome += "update"; });
        // The limit is on the real clock, as virtual time races ahead by a frame a turn. If it
        // runs out, the string returned is empty and matches no expected outcome.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (outcome.empty() && std::chrono::steady_clock::now() < deadline) {
            probe.flush();
            advance(Scheduler::FRAME);
            std::this_thread::yield();
        }
        return outcome;
    }

    LoopbackServer server;
    Framework framework{host(), {.config = {.serverUrl = server.url()}}};
    const Context& context = framework.context();
    NetworkHttp network;
    NimbraSdk nimbrasdk{context, nullptr};
    Api api{context, network, APP_KEY, nimbrasdk};
};

TEST_F(Wire, SignsTheRawValuesAndEscapesThemInTheForm) {
    api.setToken("tok en");
    EXPECT_EQ(exchange("user_set_name", Json::object({{"name", "a&b=c|竹"}}), {SIGNED}),
              R"({"day":"3"})");
    // Without a token the field disappears from the form, and an empty payload is sent as null.
    api.setToken(std::nullopt);
    exchange("sign_info", {}, {SIGNED});

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_THAT(requests[0], StartsWith("POST /mahjong/v411/ HTTP/1.1"));
    EXPECT_THAT(requests[0], HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_THAT(requests[0],
                EndsWith("\r\n\r\naction=user_set_name&device_id=zodiroru"
                         "&payload=%7B%22name%22%3A%22a%26b%3Dc%7C%E7%AB%B9%22%7D&system=android"
                         "&token=tok%20en&version=411&hash=0e2a3404f1db57e5e2aef4894781a3c9"));
    EXPECT_THAT(requests[1],
                EndsWith("\r\n\r\naction=sign_info&device_id=zodiroru&payload=null"
                         "&system=android&version=411&hash=9286c2e161f499f71beb996cc8d864d9"));
}

TEST_F(Wire, RetriesDroppedConnectionsAndAnswersOnce) {
    EXPECT_EQ(exchange("sign_info", {}, {std::nullopt, std::nullopt, std::nullopt, SIGNED}),
              R"({"day":"3"})");
    EXPECT_EQ(server.requests().size(), 4);
    // Leaves time for a late warning to appear: three drops followed by an answer must not count
    // as a poor network.
    advance(10s);
    EXPECT_FALSE(showsImage("img/poor_network.png"));
}

TEST_F(Wire, HandsOnEveryOtherFailure) {
    int rejections = 0;
    const auto listening = context.events.common_4.listen([&] { ++rejections; });
    std::string tampered = SIGNED;
    // The first 3 in the text is the day, so the payload now says 7 under the hash made for 3.
    tampered.replace(tampered.find('3'), 1, "7");

    const std::pair<std::string, std::string> cases[] = {
        {tampered, "error -2簽章不正確"},
        {R"({"result":true,"payload":"{}"})", "error -2簽章不正確"},
        {"<html>Bad gateway</html>", "error "},
        {std::string(100'000, '['), "error "},
        {refusal("sign_sign_1"), "error sign_sign_1"},
        {refusal("common_4"), "error common_4"},
        {refusal("common_3"), "update"},
        {refusal("common_3"), "update"}};
    for (const auto& [body, outcome] : cases) EXPECT_EQ(exchange("sign_sign", {}, {body}), outcome);
    EXPECT_EQ(rejections, 1);

    settle();
    tapText("確定");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"market://details?id=new.app"});
    // Two common_3 answers still make one button, and the tap does not take it away.
    EXPECT_THAT(texts(), testing::Contains("確定").Times(1));
}

}  // namespace
}  // namespace brivo
