/*
 * Follows buildings through their upgrades: start, wait or speed up, then finish. The helpers
 * reduce these requests to an error code, with a new ticket for starting and speeding up and none
 * for finishing. Tests read the village again after moving the virtual clock or restarting, so
 * remaining times and levels come from the server and not from the client. Player level decides
 * which buildings are open.
 */
#include "local_server/server_fixture.h"

namespace brivo {
namespace {

struct Village : ServerFixture {
    void SetUp() override { registerPlayer(); }

    std::string upgrade(const std::string& key, const std::string& type = "normal") {
        return code("building_upgrade", ticketed(building(key, type)));
    }
    std::string speedUp(const std::string& key) {
        return code("building_speed_up", ticketed(building(key)));
    }
    std::string finish(const std::string& key) {
        return code("building_finish_upgrade", building(key));
    }
    // Looks at the first listed upgrade; at() throws if none is listed.
    json timeLeft() { return village().at("upgrading_buildings").at(0).at("time_left"); }
};

TEST_F(Village, EveryBuildingRisesFromItsFirstEffectToTheTopWithAllFieldsNumbers) {
    const std::map<std::string, int> firstEffects{
        {"gold_box", 5000}, {"gold_mine", 2000}, {"badge", 0},   {"alliance", 2},
        {"scroll", 1},      {"gem_box", 1},      {"crown", 200}, {"lucky_star", 0}};
    // High enough to open all eight buildings, so the loop below is held back by their maximum
    // levels alone.
    ask("user_update", update(99));
    json info = village();
    for (const auto& [key, firstEffect] : firstEffects) {
        SCOPED_TRACE(key);
        EXPECT_EQ(info[key + "_effect"], firstEffect);
        for (int level = 2; level <= info[key + "_max_level"]; ++level) {
            raiseBuilding(key);
            // Moves on to the new state and keeps the old one, whose announced next effect must be
            // the effect now reached.
            const json before = std::exchange(info, village());
            EXPECT_EQ(info[key + "_level"], level);
            EXPECT_EQ(info[key + "_effect"], before.at(key + "_next_level_effect"));
            EXPECT_GT(info[key + "_effect"], before.at(key + "_effect"));
            EXPECT_GT(before.at(key + "_next_level_speed_up_cost"), 0);
        }
        EXPECT_EQ(upgrade(key), "building_upgrade_1");

        EXPECT_TRUE(info[key + "_open_level"].is_number());
        // At the top there is no next level, but the fields for the next two must still be
        // numbers. The empty part checks the bare field, such as gold_box_next_level.
        for (const char* next : {"_next_level", "_next_next_level"}) {
            for (auto part :
                 {"", "_effect", "_building_cost", "_building_time", "_speed_up_cost"}) {
                EXPECT_TRUE(info[key + next + part].is_number()) << next << part;
            }
        }
    }
    for (const char* field : {"uncollect_money", "uncollect_gem", "next_collect_time_left"}) {
        EXPECT_TRUE(info[field].is_number()) << field;
    }
}

TEST_F(Village, AnUpgradeTakesItsTimeAndStaysListedUntilCompleted) {
    const int seconds = village()["scroll_next_level_building_time"];
    EXPECT_EQ(upgrade("scroll"), "ok");
    // One second short of the end; the restart shows that the remaining time is stored.
    wait(seconds - 1);
    restart();
    EXPECT_EQ(timeLeft(), 1);
    EXPECT_EQ(finish("scroll"), "building_finish_upgrade_1");

    wait(DAY);
    // Time running out does not raise the level: the entry stays at 0 seconds until it is
    // finished.
    EXPECT_EQ(village()["upgrading_buildings"], json({{{"name", "scroll"}, {"time_left", 0}}}));
    EXPECT_EQ(village()["scroll_level"], 1);
    // The codes differ: 2 for an upgrade whose time is already over, 1 after finishing, when none
    // is listed.
    EXPECT_EQ(speedUp("scroll"), "building_speed_up_2");
    EXPECT_EQ(finish("scroll"), "ok");
    EXPECT_EQ(finish("scroll"), "building_finish_upgrade_1");
    EXPECT_EQ(speedUp("scroll"), "building_speed_up_1");
    EXPECT_EQ(village()["scroll_level"], 2);
}

TEST_F(Village, OnlyOpenBuildingsAreUpgradedAndTwoAtATime) {
    // A closed building and an unknown one get the same code.
    EXPECT_EQ(upgrade("badge"), "building_upgrade_1");
    EXPECT_EQ(upgrade("castle"), "building_upgrade_1");
    ask("user_update", update(village()["badge_open_level"]));
    EXPECT_EQ(upgrade("badge"), "ok");
    // One normal and one vip upgrade may run together, but not on the same building; a second of
    // either type is refused.
    EXPECT_EQ(upgrade("badge", "vip"), "building_upgrade_2");
    EXPECT_EQ(upgrade("gold_box"), "building_upgrade_2");
    EXPECT_EQ(upgrade("gold_box", "vip"), "ok");
    EXPECT_EQ(upgrade("gold_mine", "vip"), "building_upgrade_2");
}

TEST_F(Village, AClockSetBackMakesNoWaitLonger) {
    upgrade("scroll");
    ask("sign_sign");
    ask("alliance_request_send", {{"uid", "100002"}});
    const json before = village();
    wait(-12 * MONTH);
    // The remaining time must not grow by the twelve months the clock went back.
    EXPECT_EQ(village(), before);
    // Already signed once, but the earlier date does not lock the player out until the clock
    // catches up.
    EXPECT_EQ(code("sign_sign"), "ok");
    EXPECT_EQ(ask("alliance_info")["alliance_info"].size(), 1U);
}

}  // namespace
}  // namespace brivo
