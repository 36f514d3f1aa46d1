/*
 * Opens the final settlement with fixed totals and checks its panels, its shared message and its
 * two ways out. The fixture's constructor prepares the names before it calls show(), so a test
 * starts with the screen already open. The totals 12,000, -15,000, 0 and 3,000 cover a gain, a
 * loss and a draw, and add up to zero.
 */
#include "screens/match/between_hands.h"

namespace brivo {
namespace {

struct FinalSettlementScreen : BetweenHands {
    FinalSettlementScreen() {
        player().setName("小明");
        game().gameManager.allocate_AI();
        show();
    }

    void show() {
        goTo(scene::FINAL_SETTLEMENT,
             FinalSettlementParams{{{{12'000, -15'000, 0, 3'000}}}, 28'000});
    }
};

TEST_F(FinalSettlementScreen, ShowsEachTotalWithTheColourAndIconOfItsSign) {
    screenshot("final_settlement");
    EXPECT_TRUE(showsText("28,000"));
    const struct {
        SeatName seat;
        std::string total;
        Color color;
        std::string icon;
    } panels[] = {{SeatName::B, "+12,000", YELLOW, "win"},
                  {SeatName::R, "-15,000", RED, "lose"},
                  {SeatName::T, "0", LIGHT_BLUE, "draw"},
                  {SeatName::L, "+3,000", YELLOW, "win"}};
    // The seat is bound as `name`, which keeps the fixture's seat() callable inside the loop.
    for (const auto& [name, total, color, icon] : panels) {
        using testing::Contains, testing::Field;
        const Sighting figure = findText(total);
        // Looking only at the parent of the total ties icon, name and wind to the same panel; a
        // match elsewhere on the screen would not count.
        const auto panel = probe.look(figure.object.parent());
        const std::string wind = std::string(windName(seat(name).windOrder())) + "  家";
        EXPECT_EQ(figure.color, color);
        EXPECT_THAT(panel,
                    Contains(Field(&Sighting::image, "img/oversettle_icon_" + icon + ".png")));
        EXPECT_THAT(panel, Contains(Field(&Sighting::text, seat(name).name())));
        EXPECT_THAT(panel, Contains(Field(&Sighting::text, wind)));
    }
    probe.resizeWindow({1680, 720});
    screenshot("final_settlement_21_9");
}

TEST_F(FinalSettlementScreen, SharesTheTotalsWithAPicture) {
    tapImage("img/games_share_btn.png");
    // An assertion that stops the test, since the next lines read the first share.
    ASSERT_EQ(device.shares.size(), 1);
    // The message puts a sign before zero, "+0", whereas the panel shows a plain "0".
    EXPECT_EQ(device.shares[0].message,
              "嗨！我在《翠竹》第 1 關玩了一雀～\n＊一雀結算成績＊\n小明︰+12,000\n" +
                  seat(SeatName::R).name() + "︰-15,000\n" + seat(SeatName::T).name() + "︰+0\n" +
                  seat(SeatName::L).name() + "︰+3,000\n立即下載：https://brivo.example/brivo");
    EXPECT_TRUE(std::filesystem::exists(device.shares[0].image));
    EXPECT_EQ(player().getPlayerAchievement(Counter::ShareCount), 1);
}

TEST_F(FinalSettlementScreen, LeadsToTheLobbyByItsButtonOrTheBackKey) {
    tapImage("img/games_finish_btn.png");
    EXPECT_EQ(sceneName(), scene::LOBBY);
    // The button has already left the screen, so it is opened again for the back key.
    show();
    pressBack();
    EXPECT_EQ(sceneName(), scene::LOBBY);
    EXPECT_EQ(player().getMoney(), 40'000);
}

}  // namespace
}  // namespace brivo
