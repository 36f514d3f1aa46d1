/*
 * Checks how the client behaves while requests go unanswered, and what it writes to the console.
 * Lost requests are repeated while first a picture and then an alert tells the player. The second
 * test captures the output of two launches and searches it for secrets.
 */
#include "services/logged_in.h"

namespace brivo {
namespace {

using testing::HasSubstr;
using testing::Not;
using Client = LoggedIn;

TEST_F(Client, ShowsALongWaitEverMorePlainlyUntilTheLastRequestEnds) {
    server.always("sign_info", Fault::loseRequest());
    // This request ends after 4 seconds; the picture must stay, because the other one is still
    // waiting.
    server.once("game_rank", Fault::delayAnswer(4s));
    game().api.request("sign_info");
    game().api.request("game_rank");
    advance(2900ms);
    EXPECT_FALSE(showsImage("img/poor_network.png"));
    advance(26'600ms);
    EXPECT_TRUE(showsImage("img/poor_network.png"));
    EXPECT_FALSE(showsText("Confirm"));
    // 29.5 seconds have passed, with about one attempt a second.
    EXPECT_EQ(server.sentOf("sign_info").size(), 30);
    EXPECT_EQ(server.sentOf("sign_info").front().fields.at("payload"), "null");

    advance(1s);
    screenshot("connection_alert");
    tapText("Confirm");
    EXPECT_FALSE(showsText("Confirm"));
    // Confirming just hides the alert; it returns if the wait goes on.
    advance(31s);
    EXPECT_TRUE(showsText("Confirm"));

    server.heal();
    advance(2s);
    EXPECT_FALSE(showsText("Confirm"));
    EXPECT_FALSE(showsImage("img/poor_network.png"));
}

TEST_F(Client, NoConsoleLineHoldsTheTokenOrTheAppKey) {
    settings.globals.ISDEBUG = true;
    settings.config.sdk.appKey = "AppKeyThatMustNeverBeShown123456";
    // With a new device id and no file, the next launch has to register and so receives a token.
    plugin->deviceId = "another-device";
    stop();
    files.remove(Folder::Documents, "data.json");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    server.once("user_update", Fault::loseAnswer());
    relaunch();
    relaunch();
    const std::string console =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

    // Proves that the console was written to; on an empty one the two checks below would pass
    // without meaning.
    EXPECT_THAT(console, HasSubstr("user_register answer.uid = " + player().getUserId()));
    EXPECT_THAT(console, Not(HasSubstr(player().getToken().value())));
    EXPECT_THAT(console, Not(HasSubstr(settings.config.sdk.appKey)));
}

}  // namespace
}  // namespace brivo
