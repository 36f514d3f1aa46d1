/*
 * Buys coins with diamonds by the taps a player makes: choose a pack, then answer the question.
 * enterWith gives the diamonds and opens the shop, and the tests compare the record before and
 * after the answer. They cover a purchase, a balance that shrinks meanwhile and one that is too
 * small.
 */
#include "screens/screen_test.h"

namespace brivo {
namespace {

using testing::IsSupersetOf;

struct CoinShop : ScreenTest {
    void enterWith(int diamonds) {
        launchToQuietLobby();
        player().setDiamond(diamonds);
        // The top bar shows a new player's 30,000 coins, and a tap on that figure opens the shop.
        tapText("30,000");
    }
};

TEST_F(CoinShop, SellsAPackForTheLastDiamondAndThenOffersThoseOfTheStageReached) {
    enterWith(2500);
    screenshot("coin_shop");
    EXPECT_THAT(texts(), IsSupersetOf({"7,924", "19,905", "1.58M", "1.58B", "15.81Q"}));

    tapText("1.58M");
    EXPECT_TRUE(showsText("你確定需要花費 2,500 鑽石購買 1.58M 金幣嗎？"));
    screenshot("coin_shop_question");
    tapText("取消");
    EXPECT_EQ(player().getDiamond(), 2500);

    tapText("1.58M");
    tapText("確定");
    EXPECT_TRUE(showsText("恭喜你，1.58M 金幣已經加到你的帳號中，謝謝！"));
    const Json saved = savedRecord()["player_info"];
    EXPECT_EQ(saved["diamond"].integer(), 0);
    // The label 1.58M is rounded; the pack really adds 1,581,138.
    EXPECT_EQ(saved["money"].bigNumber()->floor(), 30'000 + 1'581'138);
    EXPECT_EQ(player().getPlayerAchievement(Counter::GetCoinCount).floor(), 1'581'138);
    EXPECT_THAT(texts(), IsSupersetOf({"792,446", "1.99M", "158.11M", "158.11B"}));

    pressBack();
    EXPECT_EQ(sceneName(), scene::LOBBY);
}

TEST_F(CoinShop, GivesNothingWhenTheDiamondsHaveGoneSinceTheQuestion) {
    enterWith(200);
    tapText("7,924");
    // One short of the price of 200, so the balance has to be checked again on confirming.
    player().setDiamond(199);
    tapText("確定");
    EXPECT_TRUE(showsText("購買失敗，請重新再試。"));
    EXPECT_EQ(player().getDiamond(), 199);
    EXPECT_EQ(player().getMoney(), 30'000);
}

TEST_F(CoinShop, PointsAPlayerWhoIsShortOfDiamondsToTheWaysToGetThem) {
    enterWith(199);
    tapText("7,924");
    EXPECT_TRUE(showsText("你並沒有足夠鑽石，要立刻補充鑽石嗎？"));
    tapText("確定");
    EXPECT_TRUE(showsImage("img/get_coin_view/filter_diamond_on.png"));
    EXPECT_EQ(player().getDiamond(), 199);
}

}  // namespace
}  // namespace brivo
