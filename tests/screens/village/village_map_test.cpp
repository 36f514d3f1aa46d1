/*
 * Checks what the village shows for a given answer of the server: open and locked buildings,
 * countdowns, announcements and alerts. The fixture first fetches the description of a new
 * village, and enterWith sends it back with a few members changed when the village is opened.
 * Unsound and failed answers are tried too, to see what stays on the screen and in the cache.
 */
#include "screens/village/village_fixture.h"
#include "services/server/api.h"
#include "services/village/building_cache.h"

namespace brivo {
namespace {

using enum BuildingKey;
using testing::Contains;
using testing::IsSupersetOf;

// The time is a Json value, so that a test can also pass something that is not a number. 0 seconds
// means ready to be completed.
Json running(const std::string& name, const Json& timeLeft) {
    return Json::object({{"name", name}, {"time_left", timeLeft}});
}

struct VillageScreen : VillageFixture {
    VillageScreen() {
        // Asked directly rather than by opening the village. The callback fills newVillage, so
        // settle must run before a test uses it.
        game().api.request("building_get_info", Json::object(),
                           [this](const Json& answer) { newVillage = answer["building_info"]; });
        settle();
    }

    /// Enters from the lobby, and is told of a new village with these changes.
    void enterWith(const Json::Members& changes) {
        const Json answer = Json::object({{"building_info", newVillage.with(changes)}});
        // Must be set before entering, because entering sends the fetch. It serves one request;
        // later ones get the server's own answer.
        server.once("building_get_info", Fault::answer(answer));
        enter();
    }

    Json newVillage;
};

TEST_F(VillageScreen, OpensBuildingsByLevelAndRevealsOnlyTheNextOne) {
    reachLevel(3);
    // The badge's level comes as text and must count as the number 3, which the player has just
    // reached.
    enterWith({{"gold_mine_open_level", 8}, {"badge_open_level", "3"}, {"scroll_open_level", 4}});
    EXPECT_THAT(texts(), IsSupersetOf({"金庫，提高金庫上限", "最大容量", "5,000", "15,000", "2,000",
                                       "30秒", "LV 8 開啟", "玩家等級", "3"}));
    EXPECT_EQ(shown("cover_lock"), 1);
    // At level 3 the gold mine, which opens at 8, cannot be selected: the panel stays with the
    // gold box.
    select(GoldMine);
    EXPECT_TRUE(showsText("金庫，提高金庫上限"));
    select(Badge);
    EXPECT_EQ(shown("left/upgrade_btn"), 1);
    screenshot("village_open");

    // The alliance is locked as well, but as the next to open it can be selected and tells its
    // level.
    select(Alliance);
    select(Scroll);  // opens at the same level, but comes later on the path
    EXPECT_THAT(texts(), IsSupersetOf({"聯盟，提高結盟上限", "LV 4 才能開啟呦！"}));
    EXPECT_THAT(texts(), Contains("------").Times(2));
    EXPECT_EQ(shown("cover_black"), 2);
    EXPECT_EQ(shown("left/upgrade_btn"), 0);
    screenshot("village_locked");
}

TEST_F(VillageScreen, OffersNothingAtTheTopLevel) {
    enterWith({{"gold_box_level", 12}, {"gold_box_effect", 15e8}});
    EXPECT_THAT(texts(), IsSupersetOf({"LV 12", "1.50B", "已經滿等", "------"}));
    EXPECT_EQ(shown("left/upgrade_btn"), 0);
    // Level 12 is not announced as a rise, as there is no earlier answer to compare it with.
    EXPECT_FALSE(showsTextWith("成功升級"));
    screenshot("village_top_level");
}

TEST_F(VillageScreen, CountsDownOnTheMapAndInThePanelUntilItCanBeCompleted) {
    reachLevel(15);
    // 3662 seconds are 1 hour, 1 minute and 2 seconds, so 01:01:01 shows after one second. The
    // badge has no time left and can be completed from the start.
    enterWith(
        {{"upgrading_buildings", Json::list({running("gold_box", 3662), running("badge", 0)})}});
    advanceUntil([this] { return showsText("01:01:01"); }, 1200ms);
    EXPECT_TRUE(showsText("1時1分1秒"));
    EXPECT_EQ(shown("right/complete_btn"), 1);
    screenshot("village_counting");
    probe.resizeWindow({1440, 1080});
    screenshot("village_4_3");
    probe.resizeWindow({2520, 1080});
    screenshot("village_21_9");
    EXPECT_EQ(shown("icon/alliance"), 1);

    // Shifting the clock by 3,660 seconds leaves about one of the 3,661, and the next 1.1 seconds
    // use it up. The countdown has to go by the clock, not by the frames it has seen.
    scheduler.shiftClock(HOUR + MINUTE);
    advance(1100ms);
    EXPECT_TRUE(showsText("0秒"));
    EXPECT_EQ(shown("right/complete_btn"), 2);
    EXPECT_EQ(shown("left/complete_btn"), 1);
    EXPECT_EQ(shown("right/speed_up_btn") + shown("left/speed_up_btn") + shown("left/diamond_tag"),
              0);
}

TEST_F(VillageScreen, AnnouncesEachBuildingThatHasRisenSinceTheLastAnswer) {
    // This first visit supplies the levels that the next answer is compared with.
    enter();
    pressBack();
    enterWith({{"gold_mine_level", 2}, {"scroll_level", 3}});
    EXPECT_THAT(texts(), IsSupersetOf({"你已經成功升級 金蛋！", "你已經成功升級 熟練者！"}));
    EXPECT_FALSE(showsText("你已經成功升級 金庫！"));
}

TEST_F(VillageScreen, UsesNothingOfAnUnsoundAnswerAndLeavesAfterOneAlert) {
    // Each entry spoils one thing: a member without a value, text for a number, a negative cost,
    // no list of upgrades, names of no building, or a time that is not a number.
    const std::vector<Json::Members> faults{
        {{"crown_next_next_level", {}}},
        {{"uncollect_gem", "many"}},
        {{"gold_box_next_level_building_cost", -1}},
        {{"upgrading_buildings", {}}},
        {{"upgrading_buildings", Json::list({running("castle", 5), running("moat", 5)})}},
        {{"upgrading_buildings", Json::list({running("badge", "soon")})}},
    };
    for (Json::Members changes : faults) {
        SCOPED_TRACE(Json::object(changes).encode());
        // A sound value travels with each fault; the effect of 0 below shows that it was not taken
        // over either.
        changes.emplace_back("badge_effect", 50);
        enterWith(changes);
        EXPECT_THAT(texts(), Contains(NETWORK_PROBLEM).Times(1));
        EXPECT_FALSE(showsText("LV 1"));
        EXPECT_EQ(game().buildings.getBuildingEffect(Badge), 0);
        tapText("確定");
        // The next round enters from the lobby, so going on from elsewhere would make no sense.
        ASSERT_EQ(sceneName(), scene::LOBBY);
    }
}

TEST_F(VillageScreen, AFailedFetchLeavesEmptyFramesOrWhatWasKnown) {
    server.once("building_get_info", Fault::error("common_1"));
    enter();
    select(GoldMine);
    // With nothing known yet the frames stay empty, and unlike an unsound answer a failed fetch
    // raises no alert.
    EXPECT_EQ(shown("frame"), 4);
    EXPECT_FALSE(showsTextWith("LV") || showsText(NETWORK_PROBLEM));
    screenshot("village_empty");

    pressBack();
    enter();
    select(GoldMine);
    pressBack();
    server.once("building_get_info", Fault::error("common_1"));
    enter();
    // The known village is shown again, with the gold box selected and not the gold mine of the
    // last visit.
    EXPECT_TRUE(showsText("金庫，提高金庫上限"));
}

}  // namespace
}  // namespace brivo
