#include <gmock/gmock.h>

#include "support/game_driver.h"

namespace brivo {
namespace {

struct Lobby : testing::Test, GameDriver {};

TEST_F(Lobby, AsksBeforeLeavingTheGame) {
    launchToQuietLobby();
    screenshot("lobby");
    pressBack();
    tapText("取消");
    EXPECT_FALSE(device.hasExited);
    pressBack();
    tapText("確定");
    EXPECT_TRUE(device.hasExited);
}

}  // namespace
}  // namespace brivo
