/*
 * Feeds the building cache with answers and checks what it keeps over a restart, when it announces
 * changes and which notifications it leaves on suspending. Time is advanced past one upgrade and
 * then past both.
 */
#include "services/village/building_cache.h"

#include "services/logged_in.h"

namespace brivo {
namespace {

using CachedVillage = LoggedIn;

TEST_F(CachedVillage, TakesWhatCanBeReadAndIsThereAfterARestart) {
    game().buildings.cacheBuildingInfo(Json::decode(R"({
        "badge_level": "3", "badge_effect": "15", "crown_level": 4,
        "upgrading_buildings": [{"name": "scroll", "time_left": 60}, {"name": "moat", "time_left": 1},
                                {"name": "badge", "time_left": "120"}]})"));
    // An answer without members must not wipe what the first one brought.
    game().buildings.cacheBuildingInfo(Json::object());
    settle();
    relaunch();

    const BuildingCache& buildings = game().buildings;
    EXPECT_EQ(buildings.getBuildingEffect(BuildingKey::Badge), 15);
    // The answer gave the crown a level but no effect, so 200 follows from level 4.
    EXPECT_EQ(buildings.getBuildingEffect(BuildingKey::Crown), 200);
    EXPECT_FALSE(buildings.hasBuildingDone());

    int announcements = 0;
    const auto listening = game().events.info_changed.listen([&] { ++announcements; });
    advance(61s);
    EXPECT_TRUE(buildings.hasBuildingDone());
    EXPECT_EQ(announcements, 0);

    device.onSuspend.emit();
    EXPECT_FALSE(plugin->notifications.contains("building_upgrade_1"));
    // The scroll is done and needs no notification. The badge has 120 - 61 = 59 seconds left, less
    // what the relaunch took.
    EXPECT_NEAR(plugin->notifications.at("building_upgrade_2").delaySeconds, 58, 1);

    advance(120s);
    EXPECT_EQ(announcements, 1);

    // Only the save announces an answer that does not list the upgrades.
    game().buildings.cacheBuildingInfo(Json::object());
    advance(3s);
    EXPECT_EQ(announcements, 2);
}

}  // namespace
}  // namespace brivo
