/*
 * Checks the bar that shows the player's name, level, coins and diamonds, by driving the real
 * lobby with taps. One test changes the player record and reads the drawn texts back on two
 * screens. The other taps the coin and diamond areas from several scenes and looks at which scene
 * follows.
 */
#include "screens/screen_test.h"

namespace brivo {
namespace {

struct TopBarPanel : InLobby {};

TEST_F(TopBarPanel, FollowsTheRecordAlsoWhileItsScreenIsHidden) {
    tapImage("img/lobby/btn_upgrade.png");
    player().setName("WWWWWWWWWWWWWWW");
    player().setMoney(1234567);
    player().setDiamond(4321);
    player().setExp(static_cast<double>(getExpByLevel(12)));
    const auto figures = testing::IsSupersetOf({"1.23M", "4,321", "12級"});
    EXPECT_THAT(texts(), figures);
    // Fifteen wide letters must still end within one unit of this edge.
    EXPECT_NEAR(findText(player().getName()).bounds.right(), W_HALF - 230, 1);
    EXPECT_FALSE(showsImage("img/lobby/btn_setting.png"));

    tapImage("img/lobby/btn_back.png");
    EXPECT_EQ(sceneName(), scene::LOBBY);
    // The record changed while the lobby was out of sight, so its bar must have caught up without
    // a further change.
    EXPECT_THAT(texts(), figures);
    EXPECT_FALSE(showsImage("img/lobby/btn_back.png"));
    screenshot("top_bar");
}

TEST_F(TopBarPanel, LeadsToTheShopsOnlyFromTheLobbyAndTheShops) {
    const Point coins{W_HALF + 350, 90}, diamonds{W_HALF + 620, 80};
    // The order also covers the ways from one shop to the other, in both directions.
    for (const auto& [place, shop] : {std::pair{coins, scene::COIN_SHOP},
                                      {diamonds, scene::DIAMOND_SHOP},
                                      {coins, scene::COIN_SHOP}}) {
        tapAt(place);
        settle();
        EXPECT_EQ(sceneName(), shop);
    }

    goTo(scene::FINAL_SETTLEMENT);
    tapAt(coins);
    tapAt(diamonds);
    settle();
    EXPECT_EQ(sceneName(), scene::FINAL_SETTLEMENT);
    EXPECT_TRUE(showsText("請返回大廳再購買金幣。"));
    EXPECT_TRUE(showsText("請返回大廳再購買鑽石。"));
}

}  // namespace
}  // namespace brivo
