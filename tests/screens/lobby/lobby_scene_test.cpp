/*
 * Checks the lobby itself: where its buttons lead, what it resets on each visit, when it marks a
 * button with a dot, and how it animates and fits the window. The fixture launches to a lobby
 * without prompts, and visitShop() leaves and returns so that the lobby begins a new visit and
 * asks the server again. The drawing tests step the clock by hand and read painted areas, picture
 * counts and colours from the probe, because they are about the cost of the pulse as well as its
 * look.
 */
#include "screens/screen_test.h"
#include "services/village/building_cache.h"

namespace brivo {
namespace {

constexpr auto START = "img/lobby/btn_start.png";
constexpr auto ALLIANCE = "img/lobby/btn_alliance.png";
constexpr auto UPGRADE = "img/lobby/btn_upgrade.png";

struct Lobby : ScreenTest {
    Lobby() { launchToQuietLobby(); }

    void visitShop() {
        tapImage("img/lobby/btn_topup.png");
        pressBack();
    }
};

TEST_F(Lobby, LeadsToTheStagesTheWaysToCoinsAndTheOfferWall) {
    screenshot("lobby");
    EXPECT_TRUE(showsText("v24.04.04.l"));
    EXPECT_THAT(web.requests, testing::IsEmpty());

    tapImage("img/lobby/btn_mission.png");
    EXPECT_TRUE(showsText("網路連線有問題，請稍後再試"));

    tapImage("img/lobby/btn_everyday.png");
    EXPECT_TRUE(showsImage("img/get_coin_view/filter_all_on.png"));
    pressBack();

    tapImage(START);
    EXPECT_TRUE(showsTextWith("第 1 關"));
}

TEST_F(Lobby, BeginsEveryVisitWithItsMusicNoStakeAndTheQuestionBeforeLeaving) {
    // Stands for a stake left over from an earlier stage. Coming back to the lobby has to put it
    // back to "default".
    game().globals.GAME_LEVEL.level = "level_3";
    visitShop();
    EXPECT_THAT(audio.played, testing::Contains("get_outside"));
    EXPECT_EQ(game().globals.GAME_LEVEL.level, "default");

    // Cancelling keeps the game running, and the next back key must ask again rather than exit.
    pressBack();
    tapText("取消");
    EXPECT_FALSE(device.hasExited);
    pressBack();
    tapText("確定");
    EXPECT_TRUE(device.hasExited);
}

TEST_F(Lobby, PulsesOnlyWhileItIsShown) {
    // The lobby is now covered by another screen. An idle scheduler shows that its animation has
    // really stopped and isn't just out of sight.
    tapText("30,000");
    advance(10s);
    EXPECT_TRUE(scheduler.isIdle());

    pressBack();
    const double width = findImage(START).bounds.width;
    advance(100ms);
    EXPECT_NE(findImage(START).bounds.width, width);
}

TEST_F(Lobby, RepaintsOnlyTheStartButtonAndKeepsEachStepOfItsPulse) {
    // All painted areas are measured from this point, as the button grows and shrinks around its
    // centre.
    const Point centre = findImage(START).bounds.centre();
    Point reach;  // how far from the button's centre the paints went
    const auto watch = [&](Millis duration) {
        // lastPainted() tells of one area only, so each frame is flushed and read on its own. The
        // reach keeps the farthest edge met on any side.
        for (Millis passed{}; passed < duration; passed += Scheduler::FRAME) {
            advance(Scheduler::FRAME);
            probe.flush();
            const Rect area = probe.lastPainted();
            reach.x = std::max({reach.x, centre.x - area.left, area.right() - centre.x});
            reach.y = std::max({reach.y, centre.y - area.top, area.bottom() - centre.y});
        }
    };
    watch(1s);  // from its first swell to every step that it comes back to
    const int made = probe.picturesMade();
    const int paints = probe.paintCount();
    // Cleared so that paints from the first second, when pictures are still being made, don't
    // count towards the limits.
    reach = {};
    // Three seconds at 30 ms a step make 100 paints, so a minimum of 90 leaves room for a few that
    // fall outside.
    watch(3s);
    // A step each 30 ms, each from a picture that was made in the first cycle.
    EXPECT_GE(probe.paintCount() - paints, 90);
    EXPECT_EQ(probe.picturesMade(), made);
    // Half the button's size at its largest, and a rim that smoothing may touch.
    EXPECT_LE(reach.x, 250 * 1.05 + 4);
    // In numbers, paints may reach 266.5 to either side of the centre and 198.25 above or below
    // it.
    EXPECT_LE(reach.y, 185 * 1.05 + 4);
    // Smooth to the eye: many small steps, through as many sizes.
    const Pulse pulse = watchPulse(START);
    EXPECT_GE(pulse.changes, 30);
    EXPECT_GE(pulse.sizes, 8);

    // Each step looks just as the button does when it stands still at that size.
    const auto diagonal = [&] {
        std::vector<Color> colors;
        const Rect box = findImage(START).bounds;
        // Samples some fifty points from corner to corner, so both the rim and the inside of the
        // button are compared.
        for (double share = 0; share <= 1; share += 0.02) {
            colors.push_back(probe.colorAt(box.at({share, share})));
        }
        return colors;
    };
    const std::vector<Color> pulsing = diagonal();
    // Stops the pulse at its present size. The button is then drawn at rest, and its colours must
    // equal those taken in mid-pulse.
    findImage(START).object.cancelTweens();
    EXPECT_EQ(diagonal(), pulsing);
}

TEST_F(Lobby, MarksTheAllianceWhileItsVaultOrARequestWaits) {
    // An answer counts only if it has a list of requests and a numeric time. So "soon" hides the
    // dot even though a request is waiting, and a time of 0 does nothing when the list is missing.
    // In a sound answer, either one request or a time of 0 is enough.
    const std::pair<const char*, bool> visits[] = {
        {R"({"alliance_request_info": [], "next_collect_time_left": "600"})", false},
        {R"({"alliance_request_info": [{}], "next_collect_time_left": "soon"})", false},
        {R"({"next_collect_time_left": 0})", false},
        {R"({"alliance_request_info": [{}], "next_collect_time_left": 600})", true},
        {R"({"alliance_request_info": {}, "next_collect_time_left": 600})", false},
        {R"({"alliance_request_info": [], "next_collect_time_left": 0})", true},
    };
    for (const auto& [answer, isMarked] : visits) {
        // Serves the one request that the coming visit makes, so each answer is judged by its own
        // visit.
        server.once("alliance_info", Fault::answer(Json::decode(answer)));
        visitShop();
        EXPECT_EQ(hasDot(ALLIANCE), isMarked) << answer;
    }
}

TEST_F(Lobby, MarksTheVillageAsAnUpgradeEnds) {
    // The upgrade has 5 seconds left: after 3 there is no dot, and after 7 it has appeared without
    // the lobby being entered again.
    game().buildings.cacheBuildingInfo(
        Json::decode(R"({"upgrading_buildings": [{"name": "scroll", "time_left": 5}]})"));
    advance(3s);
    EXPECT_FALSE(hasDot(UPGRADE));
    advance(4s);
    EXPECT_TRUE(hasDot(UPGRADE));
}

TEST_F(Lobby, KeepsItsBarAlongTheBottomOfAnyWindow) {
    // One window is narrower than the usual shape and one is wider. In both, the bar must span the
    // visible stage and begin 250 units above its lower edge.
    for (const Size window : {Size{1440, 1080}, Size{2520, 1080}}) {
        probe.resizeWindow(window);
        screenshot("lobby_" + std::to_string(std::lround(window.width)));
        const Rect bar = findImage("img/lobby/bottom_bg.png").bounds;
        EXPECT_NEAR(bar.width, stage.screen().width, 1);
        EXPECT_NEAR(bar.top, stage.screen().bottom() - 250, 1);
    }
}

}  // namespace
}  // namespace brivo
