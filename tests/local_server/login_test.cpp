/*
 * Drives an in-process server with signed requests to pin down how a returning player is
 * recognised: by device, by token or by a linked game-service id. The fixture's device and token
 * go into the next request, so a test changes who is asking by assigning to them. Restarting or
 * deleting the database then shows what the server remembers and what the client has to bring
 * back.
 */
#include "local_server/server_fixture.h"

namespace brivo {
namespace {

using Login = ServerFixture;

TEST_F(Login, ASecondLaunchFindsTheAccountOfItsDeviceAndTheSameKey) {
    EXPECT_EQ(ask("user_account")["has_account"], "false");
    registerPlayer();
    ask("user_update", update(1, 4, "紀錄"));
    const std::string key = server->appKey();
    // Keeps the issued token for comparison and clears the fixture's, so that after the restart
    // the device alone has to lead to the account.
    const std::string issued = std::exchange(token, "");

    restart();
    EXPECT_EQ(key.size(), 32U);
    EXPECT_EQ(server->appKey(), key);
    EXPECT_EQ(ask("user_account"),
              json({{"has_account", "true"}, {"data", {{"data", "紀錄"}, {"token", issued}}}}));
    device = "another";
    EXPECT_EQ(ask("user_account")["has_account"], "false");
}

TEST_F(Login, AWrongTokenIsRejectedAndChangesNothing) {
    registerPlayer();
    token = "wrong";
    EXPECT_EQ(code("user_update", update(1, 4, "forged")), "common_4");
    token = "";
    EXPECT_EQ(code("user_update", update(1, 4, "forged")), "common_2");
    EXPECT_EQ(ask("user_account")["data"]["data"], "{}");
}

TEST_F(Login, AGameServiceIdLeadsToItsAccountFromAnotherDevice) {
    const json id{{"type", "google"}, {"value", "g1"}};
    registerPlayer();
    // Built before the second registration overwrites uid and token.
    const json first{{"uid", uid}, {"token", token}, {"data", "{}"}};
    EXPECT_EQ(ask("user_is_exists", id)["has_account"], "false");
    EXPECT_EQ(code("user_load", id), "user_load_1");
    EXPECT_EQ(code("user_bind", id), "ok");

    device = "another";
    registerPlayer();
    EXPECT_EQ(code("user_bind", id), "user_bind_1");
    EXPECT_EQ(ask("user_is_exists", id)["has_account"], "true");
    EXPECT_EQ(ask("user_load", id), first);
    // With no token the device decides; receiving the first account's token shows that user_load
    // moved this device to the loaded account.
    token = "";
    EXPECT_EQ(ask("user_account")["data"]["token"], first["token"]);
}

TEST_F(Login, AfterTheDatabaseIsLostThePlayerKeepsTokenRecordAndBuildings) {
    // Mixes usable and unusable values: badge keeps level 3, crown's 1e30 is cut to the maximum,
    // and scroll's array becomes level 1. The bare 7 in the upgrading list is passed over, while
    // gold_box can be finished and reaches level 2.
    const std::string record = R"({"player_info": {"userId": "777777", "buildingCache": {
        "building": {"badge": {"level": 3}, "crown": {"level": 1e30}, "scroll": {"level": []}},
        "upgrading": [7, {"name": "gold_box", "time": 1}]}}})";
    registerPlayer();
    server.reset();
    remove(database);
    restart();

    EXPECT_EQ(ask("user_account")["has_account"], "false");
    EXPECT_EQ(code("alliance_info"), "ok");
    // The old token is accepted, but that request creates no account; user_update does.
    EXPECT_EQ(ask("user_account")["has_account"], "false");
    EXPECT_EQ(code("user_update", update(9, 7, record)), "ok");
    EXPECT_EQ(ask("user_account")["data"], json({{"data", record}, {"token", token}}));

    EXPECT_EQ(code("alliance_request_send", {{"uid", "777777"}}), "alliance_request_send_3");
    const json info = ask("building_finish_upgrade", building("gold_box")).at("building_info");
    EXPECT_EQ(info["gold_box_level"], 2);
    EXPECT_EQ(info["badge_level"], 3);
    EXPECT_EQ(info["crown_level"], info["crown_max_level"]);
    EXPECT_EQ(info["scroll_level"], 1);
}

}  // namespace
}  // namespace brivo
