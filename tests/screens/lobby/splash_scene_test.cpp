/*
 * Checks the splash scene between start and lobby: it waits for its minimum time, the login and
 * the version check, and then moves on unless an update prompt holds it. Tests use start() to stop
 * at the splash and step the clock themselves, or launch() to get through it. Faults in the
 * version check produce either an offer that can be skipped or a demand that can't. The last test
 * shows the splash twice in one run and checks that the plugin is set up only once.
 */
#include <gmock/gmock.h>

#include "services/server/api.h"
#include "support/game_driver.h"

namespace brivo {
namespace {

using testing::Contains;

struct Splash : testing::Test, GameDriver {
    Splash() : GameDriver({.system = {.platformName = "Android"}}) {}
};

TEST_F(Splash, ShowsTheLogoForHalfASecondAndUntilTheLoginIsThrough) {
    start();
    // The two steps bracket half a second: at 490 ms the logo is still up, and at 510 ms the lobby
    // has taken over.
    advance(490ms);
    EXPECT_TRUE(showsImage("img/velnor.png"));
    screenshot("splash");
    advance(20ms);
    EXPECT_EQ(sceneName(), scene::LOBBY);

    // Now the login is slower than the logo's half second, so the scene must wait for its answer,
    // and the back key must not cut that short.
    server.once("user_account", Fault::delayAnswer(2s));
    start();
    pressBack();
    advance(1500ms);
    EXPECT_EQ(sceneName(), scene::SPLASH);
    advance(200ms);
    EXPECT_EQ(sceneName(), scene::LOBBY);
}

TEST_F(Splash, NeverLeadsToTheLobbyOnceAnotherSceneHasComeUp) {
    // The login's answer arrives after the other scene has come up at 600 ms. By then it must no
    // longer lead to the lobby.
    server.once("user_account", Fault::delayAnswer(1s));
    start();
    game().scenes.define("elsewhere", [] { return std::make_unique<Scene>(); });
    advance(600ms);
    game().scenes.gotoScene("elsewhere");
    advance(3s);
    EXPECT_EQ(sceneName(), "elsewhere");
}

TEST_F(Splash, WaitsOnTheOfferOfANewVersionUntilItIsSkipped) {
    // The flag is sent as text and must still count as true. Each confirmation opens the store and
    // leaves the prompt standing, and only skipping leads on.
    server.once("system_check_version", Fault::answer(Json::object({{"has_new_version", "true"}})));
    start();
    advance(2s);
    screenshot("splash_update");
    tapText("確定");
    tapText("確定");
    EXPECT_THAT(device.openedUrls, Contains("market://details?id=com.velnor.brivo.app").Times(2));
    EXPECT_EQ(sceneName(), scene::SPLASH);
    tapText("跳過");
    EXPECT_EQ(sceneName(), scene::LOBBY);
}

TEST_F(Splash, GoesOnAfterAFailedVersionCheckButNotAfterTheDemandToUpdate) {
    // A common error of the check is ignored, and the launch carries on to the lobby.
    server.once("system_check_version", Fault::error("common_1"));
    launch();

    // This code demands an update, and its message holds the app's id for the store page. Five
    // seconds are far beyond the usual half second, so the splash is being held.
    server.once("system_check_version", Fault::error("common_3", "newer"));
    start();
    advance(5s);
    tapText("確定");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"market://details?id=newer"});
    EXPECT_EQ(sceneName(), scene::SPLASH);
}

TEST(UpdateDemand, LeadsToTheStorePageOrOnADesktopToTheDownloadLinkAndStays) {
    // The server's "newer" becomes part of a store address on the phones and is the whole link for
    // HTML5. On Linux it is left out in favour of a fixed download page.
    const std::pair<const char*, const char*> pages[] = {
        {"Android", "market://details?id=newer"},
        {"iPhone OS", "itms-apps://apps.apple.com/app/idnewer"},
        {"HTML5", "newer"},
        {"Linux", "https://brivo.example/brivo"}};
    for (const auto& [platform, page] : pages) {
        SCOPED_TRACE(platform);
        // The platform is fixed when the driver is built, so each case needs its own.
        GameDriver run({.system = {.platformName = platform}});
        run.server.once("system_check_version", Fault::error("common_3", "newer"));
        run.start();
        run.advance(5s);
        run.tapText("確定");
        run.tapText("確定");
        EXPECT_EQ(run.device.openedUrls, std::vector<std::string>(2, page));
        EXPECT_TRUE(run.showsTextWith("我們推出了新版本"));
        EXPECT_EQ(run.sceneName(), scene::SPLASH);
    }
}

TEST_F(Splash, HooksThePluginUpOnceHoweverOftenItIsShown) {
    plugin.emplace();
    launch();
    EXPECT_THAT(plugin->calls, Contains("setUid " + player().getUserId()));
    EXPECT_EQ(plugin->send({"getWinRate"}), 0);

    // This error sends the player back to the splash, which then leads to the lobby a second time.
    // That repeat is what the two counts at the end rely on.
    server.once("sign_info", Fault::error("common_4"));
    game().api.request("sign_info");
    settle();
    EXPECT_EQ(sceneName(), scene::SPLASH);
    settle();
    ASSERT_EQ(sceneName(), scene::LOBBY);

    // The message adds to the diamonds, not the coins. The saved value of 50 shows that the huge
    // negative amount had no effect.
    plugin->send({.name = "onAddCoin", .coin = 50});
    plugin->send({.name = "onAddCoin", .coin = -1e300});
    EXPECT_EQ(savedRecord()["player_info"]["diamond"].integer(), 50);
    // One win in four hands gives a rate of 25. The gains add up to 0, so the coins are still
    // 30,000.
    for (const int gain : {5, -5, 0, 0}) player().updatePlayerExtraData(gain, false, false, 1);
    EXPECT_EQ(plugin->send({"getWinRate"}), 25);
    EXPECT_EQ(plugin->send({"getCoin"}), 30000);
    EXPECT_THAT(plugin->calls, Contains("init brivo zh").Times(1));
    EXPECT_THAT(plugin->calls, Contains("requestNotificationPermission").Times(1));
}

}  // namespace
}  // namespace brivo
