/*
 * Follows an upgrade from payment through the wait to completion, with the local server answering
 * on time, late or with an error. The fixture enters the village with one diamond, the price of a
 * speed-up. Pictures under "left/" belong to the panel of the selected building, those under
 * "right/" to the map. The tests check that coins, diamonds and levels agree in the end, whatever
 * happens to the answers.
 */
#include "screens/village/village_fixture.h"
#include "services/village/building_cache.h"

namespace brivo {
namespace {

using enum BuildingKey;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto OUT_OF_SYNC = "資料不同步，請重新再試！";

struct VillageUpgrade : VillageFixture {
    VillageUpgrade() {
        player().setDiamond(1);
        enter();
    }

    // Works only in the lobby, where the button that carries the dot is drawn.
    bool lobbyHasDot() const { return hasDot("img/lobby/btn_upgrade.png"); }
};

TEST_F(VillageUpgrade, IsPaidSpedUpAndCompletedWithExactlyTheMeans) {
    player().setMoney(1999);
    upgrade(GoldBox);
    EXPECT_TRUE(showsText("請先獲取足夠的金幣喔！"));
    player().setMoney(2000);
    upgrade(GoldBox);
    EXPECT_TRUE(showsText("正在升級 金庫"));
    EXPECT_EQ(player().getMoney(), 0);

    select(GoldMine);
    player().setDiamond(0);
    // The gold mine is selected, but this button on the map belongs to the gold box. Pressing it
    // selects the gold box even though the speed-up is refused, so the panel's button below acts
    // on the gold box.
    press("right/speed_up_btn");
    EXPECT_TRUE(showsText("請先獲取足夠的鑽石喔！") && showsText("金庫，提高金庫上限"));
    player().setDiamond(1);
    press("left/speed_up_btn");
    EXPECT_EQ(player().getDiamond(), 0);
    // The wait is over, yet the effect stays at 5,000 until the upgrade is completed.
    EXPECT_EQ(game().buildings.getBuildingEffect(GoldBox), 5000);

    press("left/complete_btn");
    EXPECT_TRUE(showsText("你已經成功升級 金庫！"));
    EXPECT_THAT(texts(), Contains("LV 2").Times(2));
    EXPECT_EQ(game().buildings.getBuildingEffect(GoldBox), 15'000);
    EXPECT_THAT(player().getTickets(), IsEmpty());
}

TEST_F(VillageUpgrade, RunsTwoAtATimeAndAThirdOnlyAfterOneIsCompleted) {
    upgrade(GoldBox);
    upgrade(GoldMine);
    // The gold box needs 30 seconds, so its wait is over; it still holds its place until it is
    // completed, and the third upgrade is refused.
    advance(31s);
    upgrade(Scroll);
    EXPECT_TRUE(showsText("要先等其他建築物升級完成後才可再升級喔！"));
    EXPECT_NE(findImage(villagePicture("left/upgrade_btn")).color, WHITE);
    EXPECT_EQ(player().getMoney(), START_COINS - 2000 - 4000);
    screenshot("village_waiting");

    select(GoldMine);
    press("left/complete_btn");
    upgrade(Scroll);
    EXPECT_TRUE(showsText("正在升級 熟練者"));
    std::string types;
    for (const auto& sent : server.sentOf("building_upgrade")) {
        types += sent.payload["type"].text().value() + " ";
    }
    // The first upgrade takes the normal place and the second the vip one. The gold mine frees the
    // vip place, which the scroll then takes. The refused attempt sent nothing.
    EXPECT_EQ(types, "normal vip vip ");
}

TEST_F(VillageUpgrade, LightsTheLobbysDotFromItsEndUntilItIsCompleted) {
    server.once("building_upgrade", Fault::delayAnswer(2s));
    upgrade(GoldBox);
    pressBack();
    // With a wait of 30 seconds there is no dot after 25, but there is one after 35, despite the
    // late answer.
    advance(25s);
    EXPECT_FALSE(lobbyHasDot());
    advance(10s);
    EXPECT_TRUE(lobbyHasDot());
    launchToQuietLobby();
    EXPECT_TRUE(lobbyHasDot());

    enter();
    press("left/complete_btn");
    tapImage("img/lobby/btn_back.png");
    ASSERT_EQ(sceneName(), scene::LOBBY);
    EXPECT_FALSE(lobbyHasDot());
}

TEST_F(VillageUpgrade, ASecondTapBeforeTheAnswerCostsNothingInTheEnd) {
    const auto tapTwice = [this](const std::string& action, const std::string& button) {
        // The delay leaves the first tap unanswered while the second one is made.
        server.once(action, Fault::delayAnswer(1s));
        press(button);
        press(button);
        advance(1s);
        // Counted before the alert is closed, so that closing it accounts for exactly one new
        // fetch.
        const auto fetches = server.sentOf("building_get_info").size();
        EXPECT_TRUE(showsText(OUT_OF_SYNC)) << action;
        tapText("確定");
        EXPECT_THAT(server.sentOf("building_get_info"), SizeIs(fetches + 1)) << action;
    };
    player().setDiamond(5);
    // The order matters: each action brings up the button that the next one presses.
    tapTwice("building_upgrade", "left/upgrade_btn");
    tapTwice("building_speed_up", "left/speed_up_btn");
    tapTwice("building_finish_upgrade", "left/complete_btn");
    EXPECT_TRUE(showsText("LV 2"));
    EXPECT_EQ(player().getMoney(), START_COINS - 2000);
    EXPECT_EQ(player().getDiamond(), 4);
}

TEST_F(VillageUpgrade, ErrorsLeaveTheScreenAfterOneAlertAndTheNextEntryRefunds) {
    Fault slowError = Fault::error("common_1");
    // Both taps are made before the first error arrives, and the two failures share one alert.
    slowError.answerDelay = 1s;
    server.always("building_upgrade", slowError);
    upgrade(GoldBox);
    press("left/upgrade_btn");
    advance(2s);
    EXPECT_THAT(texts(), Contains(NETWORK_PROBLEM).Times(1));
    tapText("確定");
    ASSERT_EQ(sceneName(), scene::LOBBY);

    enter();
    // Two unconfirmed payments of 2,000 each make 4,000, which restores the full 30,000.
    EXPECT_TRUE(showsText("由於早前未確認的訂單已重新同步好，因此我們將退回 4,000 金幣 給你！"));
    EXPECT_EQ(player().getMoney(), START_COINS);
    screenshot("village_refund");
    // This one fetch is from the fixture's entry; the second entry waits with its own until the
    // refund is confirmed.
    EXPECT_THAT(server.sentOf("building_get_info"), SizeIs(1));
    tapText("確定");
    EXPECT_THAT(server.sentOf("building_get_info"), SizeIs(2));
}

TEST_F(VillageUpgrade, AnErrorThatComesAfterLeavingPressesBackOnNoOtherScreen) {
    upgrade(GoldBox);
    press("left/speed_up_btn");
    Fault slowError = Fault::error("common_1");
    slowError.answerDelay = 2s;
    server.once("building_finish_upgrade", slowError);
    press("left/complete_btn");
    // The error finds the player in the lobby, where closing the alert must not count as a step
    // back.
    pressBack();
    advance(2s);
    ASSERT_TRUE(showsText(NETWORK_PROBLEM));
    tapText("確定");
    EXPECT_FALSE(showsText("確定"));  // back in the lobby would ask whether to quit
}

}  // namespace
}  // namespace brivo
