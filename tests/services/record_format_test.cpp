/*
 * Fixes the JSON form of the saved record: what a new one contains, how old forms are read and
 * what happens to fields that make no sense. Decoding replaces a bad field by its default, and
 * encoding writes back fields that the game does not know. Most tests therefore decode a text,
 * check the record and encode it again. The last test checks the experience table against its
 * formula.
 */
#include "services/player/record_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/player/limits.h"

namespace brivo {
namespace {

// The arguments reappear in the first test as money of 3 with exponent 4, as `versionChecked` and
// as `recharge_time`.
const PlayerRecord DEFAULTS = newRecord(30000, "411", 1000);

PlayerRecord decode(const std::string& sections) {
    // The comma is added here, so `sections` must not be empty. A record that is refused as a
    // whole has no value, and the test fails.
    return decodeRecord(R"({"player_account":{"token":"t"},)" + sections + "}", DEFAULTS).value();
}

TEST(RecordFormat, ANewRecordHasExactlyTheFieldsThatOtherVersionsExpect) {
    EXPECT_EQ(encodeRecord(DEFAULTS), Json::decode(R"({
        "player_account": {}, "player_history": [],
        "player_setting": {"music": 1, "effect": 1, "has_set_name": false},
        "player_info": {
            "name": "Player", "diamond": 0, "money": {"value": 3, "exp": 4}, "recharge_time": 1000,
            "firstPurchaseTime": 0, "everydayPurchaseTime": 0, "lastPurchaseTime": 0,
            "lastPurchaseProductId": 0, "nextSignTime": 0, "mission": 0, "bonus": 0,
            "silver": [0, 0, 0], "next_bonus_time": 0, "pendingAllianceRequest": 0,
            "mission_count": 0, "rank_level": 1, "last_date": 0, "achievement": {},
            "daily_mission": {}, "achievement_star": {}, "daily_mission_star": {}, "level": 1,
            "versionChecked": "411", "initialFundRewarded": false, "play_count": 0,
            "lastGemBoxOpened": 0, "lastAskForReview": 0, "lastReview": 0,
            "requestedNotificationPermission": false}})")
                                          .encode());
}

TEST(RecordFormat, BringsAnOldRecordUpToDate) {
    const PlayerRecord record = decode(R"(
        "player_info": {"score": 5000, "achievement": {"play_count": {"value": 5.7, "exp": 1}}},
        "player_history": [{"player_score": -800, "looser_name": "阿福"}, {"isTied": true}],
        "player_setting": {})");
    EXPECT_EQ(record.info.money, 5000);
    // The old form stored counters like coins: 5.7 with exponent 1 is 57.
    EXPECT_EQ(record.info.playCount, 57);
    // A new record says false here, but an old one without the field counts as named.
    EXPECT_TRUE(record.setting.hasSetName);

    const auto history = Json::decode(encodeRecord(record))["player_history"].items();
    // The old score moves to `money`, and -800 becomes -8 with exponent 2. The tied hand gets no
    // `money`.
    EXPECT_EQ(history.at(0)["money"].encode(), R"({"exp":2,"value":-8})");
    EXPECT_EQ(history.at(0)["looser_name"].text(), "阿福");
    EXPECT_FALSE(history.at(1).has("money"));
}

TEST(RecordFormat, ABadFieldReadsAsItsDefaultAndTheRestIsKept) {
    // The name is not valid UTF-8. It stands outside the raw string because escapes are not
    // processed inside one.
    const PlayerRecord record = decode(
        "\"player_info\": {\"name\": \"\xc3\x28\","
        R"(
            "money": {"value": 1, "exp": 1e30}, "diamond": 77, "level": 1e9, "exp": 1e999,
            "nextSignTime": [], "achievement": {"win_count": "x", "older_count": 4},
            "tickets": [7, {"id": "a", "system": "building", "data": "x", "note": 1}],
            "buildingCache": {"building": {"crown": {"level": 2, "effect": -5}}, "upgrading": 3},
            "older": {"field": [1]}},
        "player_history": [null, {"time": "never", "tai": 5}], "player_setting": 3, "more": true)");

    EXPECT_EQ(record.info.name, "Player");
    EXPECT_EQ(record.info.money, 30000);
    EXPECT_EQ(record.info.level, 1);
    EXPECT_EQ(record.info.exp, std::nullopt);
    EXPECT_EQ(record.setting.music, 1);
    EXPECT_EQ((*record.info.buildingCache)[BuildingKey::Crown].effect, 200);

    const Json written = Json::decode(encodeRecord(record));
    const Json info = written["player_info"];
    EXPECT_EQ(info["diamond"].integer(), 77);
    EXPECT_EQ(info["older"].encode(), R"({"field":[1]})");
    // The unreadable counter is dropped, and the unknown one is kept and written in today's form.
    EXPECT_EQ(info["achievement"].encode(), R"({"older_count":{"exp":0,"value":4}})");
    // The 7 in front was no ticket and is gone, so the real ticket comes first and still has its
    // unknown field. The null in the history goes the same way.
    EXPECT_EQ(info["tickets"].items().at(0)["note"].integer(), 1);
    EXPECT_EQ(written["player_history"].items().at(0)["tai"].integer(), 5);
    EXPECT_EQ(written["more"].flag(), true);
}

TEST(RecordFormat, CoinsStayBetweenNoneAndTheCeiling) {
    // A negative amount counts as a bad field and gives the default, while zero is a sound amount
    // and stays. Too large an exponent is cut to the ceiling.
    const std::pair<std::string, ExpValue> cases[] = {
        {R"("money": {"value": -1.2, "exp": 3})", 30000},
        {R"("score": -5)", 30000},
        {R"("money": {"value": 0, "exp": 0})", 0},
        {R"("money": {"value": 5, "exp": 100000})", getMaxScore()}};
    for (const auto& [field, money] : cases) {
        EXPECT_EQ(decode(R"("player_info": {)" + field + "}").info.money, money) << field;
    }
}

TEST(Experience, EveryLevelCostsTheSmallerOfItsTwoTerms) {
    double sum = 0;
    for (int level = 1; level <= getMaxLevel(); ++level) {
        // Level 1 costs min(10, 0) = 0 and level 2 costs min(11, 3000) = 11. The terms are whole
        // numbers, so the sum can be compared exactly.
        sum += std::min(std::floor(10 * std::pow(1.1, level - 1)), 3000.0 * (level - 1));
        ASSERT_EQ(getExpByLevel(level), sum) << level;
    }
    // Level 110 is the last one where the power is the smaller term: about 324,940 against
    // 327,000. From 111 on the straight line is.
    EXPECT_EQ(getExpByLevel(110), 3'574'171);
    EXPECT_EQ(getMaxExp(), 14'999'535'592'171);
    EXPECT_EQ(getExpByLevel(-3), 0);
}

}  // namespace
}  // namespace brivo
