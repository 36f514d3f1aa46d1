/*
 * Launches the game again and again to check which copy of the player record wins: the file on the
 * device, the server's copy or a new account. saveMoney changes the record on this device and
 * playElsewhere changes the server's copy alone, so the sum found after a relaunch tells where the
 * record came from. Faults on single requests, removed files and changed sign-ins lead the login
 * down its less usual paths.
 */
#include "services/logged_in.h"

namespace brivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LoggingIn : LoggedIn {
    void saveMoney(int coins) {
        player().setMoney(coins);
        settle();
    }

    /// The server's copy changes behind this device's back.
    void playElsewhere(int coins) {
        const Json record = savedRecord();
        const Json info = record["player_info"].with({{"money", ExpValue(coins)}});
        // The last real update serves as a pattern, so the request carries this account's own
        // details and differs only in the data. The player in memory and the file keep the old
        // sum, and at least one update must have been sent before.
        const Json update = server.sentOf("user_update").back().payload;
        ask("user_update", update.with({{"data", record.with({{"player_info", info}}).encode()}}));
    }
};

TEST_F(LoggingIn, AFirstLaunchRegistersAndLaterOnesFindTheSameAccount) {
    const std::string userId = player().getUserId();
    EXPECT_EQ(player().getName(), "玩家" + userId);
    EXPECT_FALSE(player().getPlayerHasSetName());
    player().setPlayerSpeed(500ms);
    saveMoney(41'000);

    // The second round has no file, so the account and its settings must come back from the
    // server.
    for (const bool keepsFile : {true, false}) {
        if (!keepsFile) files.remove(Folder::Documents, "data.json");
        relaunch();
        EXPECT_EQ(player().getUserId(), userId);
        EXPECT_EQ(player().getMoney(), 41'000);
        EXPECT_EQ(game().globals.AI_SPEED, 500ms);
    }
    EXPECT_EQ(server.sentOf("user_register").size(), 1);
    // An empty reason matches the files set aside for whatever reason.
    EXPECT_THAT(setAside(""), IsEmpty());
}

TEST_F(LoggingIn, TheServersCopyWinsHoweverSlowlyItComes) {
    playElsewhere(77'000);
    server.once("user_account", Fault::delayRequest(2s));
    relaunch();
    // Read from the file, so the server's copy must have been saved and not just shown.
    EXPECT_EQ(savedMoney(), 77'000);
}

TEST_F(LoggingIn, ChangesThatNeverReachedTheServerSurviveItsCopy) {
    // The sum grows with each fault, to 2 and then 3, so the second round cannot pass on what the
    // first one left.
    for (int coins = 1; const Fault& fault : {Fault::loseRequest(), Fault::error("common_1")}) {
        server.always("user_update", fault);
        saveMoney(++coins);
        relaunch();
        // The second launch shows that the file still knows of the unsent changes after one
        // restart.
        relaunch();
        EXPECT_EQ(player().getMoney(), coins);
    }
    server.heal();
    // This launch can deliver the waiting change; from then on the server's copy wins again.
    relaunch();
    playElsewhere(77'000);
    relaunch();
    EXPECT_EQ(player().getMoney(), 77'000);
}

TEST_F(LoggingIn, UnsentChangesSurviveADetourThroughTheDevicesOtherAccount) {
    plugin->signIn("g-1", "Mei");
    relaunch();
    server.always("user_update", Fault::loseRequest());
    saveMoney(41'000);
    const Json other = Json::object({{"data", R"({"player_account":{}})"}, {"token", "other"}});
    // The lookup names a different account once. The game must go on to load the signed-in
    // player's own, without losing the 41,000 that the server has not seen.
    server.once("user_account",
                Fault::answer(Json::object({{"has_account", true}, {"data", other}})));
    relaunch();
    EXPECT_EQ(server.sentOf("user_load").size(), 1);
    EXPECT_EQ(savedMoney(), 41'000);
}

TEST_F(LoggingIn, AnUnreadableServerCopyDoesNotReplaceTheSameAccount) {
    saveMoney(41'000);
    // The token is the player's own, so the copy belongs to the same account although its data is
    // cut short.
    const Json copy = Json::object({{"data", "{cut"}, {"token", player().getToken()}});
    server.once("user_account",
                Fault::answer(Json::object({{"has_account", true}, {"data", copy}})));
    relaunch();
    EXPECT_EQ(player().getMoney(), 41'000);
}

TEST_F(LoggingIn, ABrokenFileIsSetAsideAndTheServerRestoresTheRecord) {
    saveMoney(41'000);
    files.write(Folder::Documents, "data.json", "{\"player_account\":");
    relaunch();
    EXPECT_EQ(savedMoney(), 41'000);
    EXPECT_THAT(setAside("broken"), ElementsAre("{\"player_account\":"));
}

TEST_F(LoggingIn, TheRecordOutlivesTheLocalServersDatabase) {
    saveMoney(41'000);
    stop();
    // Makes sure that there is a database to lose; otherwise the test would prove nothing.
    ASSERT_TRUE(files.exists(Folder::Documents, "server.db"));
    files.remove(Folder::Documents, "server.db");
    relaunch();
    // The second launch meets the database that was made after the loss.
    relaunch();
    EXPECT_EQ(savedMoney(), 41'000);
}

TEST_F(LoggingIn, ARejectedTokenStartsOverOnceAndKeepsTheOldFile) {
    server.always("user_update", Fault::loseRequest());
    saveMoney(41'000);
    // An open alert must not outlast the start-over; its text is looked for below.
    game().overlay.showAlert("open", {"確定"});
    server.once("game_rank", Fault::error("common_4").afterServer());
    // The lookup then finds no account, given as text and not as a boolean, so a new player is
    // registered.
    server.once("user_account", Fault::answer(Json::object({{"has_account", "false"}})));
    // From here the counts cover just what follows the rejection.
    server.sent.clear();

    EXPECT_EQ(ask("game_rank").text(), "common_4");
    server.heal();
    advance(3s);
    EXPECT_EQ(sceneName(), scene::LOBBY);
    EXPECT_FALSE(showsText("open"));
    EXPECT_EQ(savedMoney(), 30'000);
    // 41,000 is kept as 4.1 with the exponent 4: the old file still holds the coins that never
    // reached the server.
    EXPECT_THAT(setAside("replaced"), ElementsAre(HasSubstr(R"("money":{"exp":4,"value":4.1})")));
    EXPECT_EQ(server.sentOf("user_account").size(), 1);
    for (const SentRequest& update : server.sentOf("user_update")) {
        // The new account's 30,000 has the value 3; a 4.1 would be the old account's update sent
        // once more.
        EXPECT_EQ(update.payload["money_value"].number(), 3) << "the old account's retry";
    }
}

TEST_F(LoggingIn, AServerErrorRaisesAnAlertThatRetries) {
    plugin->signIn("g-1", "Mei");
    relaunch();
    for (const char* action : {"user_account", "user_is_exists", "user_load", "user_register"}) {
        // Registration is reached by a player whom the server does not know, so that round signs
        // in as someone new.
        const bool isStranger = action == std::string("user_register");
        plugin->signIn(isStranger ? "g-2" : "g-1", "Mei");
        // Each round poses as a new device without a file, so the login has to ask the server.
        plugin->deviceId = action;
        stop();
        files.remove(Folder::Documents, "data.json");
        // Fails once, so the retry behind the alert's button gets through.
        server.once(action, Fault::error("x_9"));
        start();
        advance(2s);
        EXPECT_TRUE(showsTextWith("support@brivo.example \n(code:x_9)")) << action;
        screenshot("login_alert");
        EXPECT_EQ(sceneName(), scene::SPLASH);
        tapText("確定");
        EXPECT_EQ(sceneName(), scene::LOBBY) << action;
    }
}

TEST_F(LoggingIn, AServiceAccountThatIsNotThereAfterAllDoesNotStallTheLogin) {
    plugin->signIn("g-1", "Mei");
    // The server claims an account that was never made for g-1, so the first attempt ends in an
    // alert and the second asks again.
    server.once("user_is_exists", Fault::answer(Json::object({{"has_account", "true"}})));
    // Not relaunch, which would wait for a lobby that comes only after the alert is closed.
    start();
    advance(2s);
    tapText("確定");
    EXPECT_EQ(sceneName(), scene::LOBBY);
    EXPECT_EQ(player().getPlayerId(), "g-1");
}

TEST_F(LoggingIn, EachGameServicePlayerHasAnAccountOfTheirOwn) {
    saveMoney(41'000);
    plugin->signIn("g-1", "Mei");
    // A failed binding is reported but does not stop the login; the next launch binds the account
    // and takes over the name.
    server.once("user_bind", Fault::error("user_bind_1"));
    relaunch();
    EXPECT_TRUE(showsTextWith("支援。 [user_bind_1]"));
    EXPECT_EQ(player().getPlayerId(), "");

    relaunch();
    EXPECT_EQ(player().getName(), "Mei");
    server.sent.clear();
    relaunch();
    // Once bound, the same player is not looked up again.
    EXPECT_THAT(server.sentOf("user_is_exists"), IsEmpty());
    const std::string firstAccount = player().getUserId();

    plugin->signIn("g-2", "Lin");
    relaunch();
    EXPECT_NE(player().getUserId(), firstAccount);
    // A new player's sum: nothing of the first account passes to the second.
    EXPECT_EQ(player().getMoney(), 30'000);

    plugin->signIn("g-1", "Mei");
    relaunch();
    EXPECT_TRUE(showsText("賬號登入成功，歡迎回來，Mei！"));
    EXPECT_EQ(player().getUserId(), firstAccount);
    EXPECT_EQ(player().getMoney(), 41'000);
}

}  // namespace
}  // namespace brivo
