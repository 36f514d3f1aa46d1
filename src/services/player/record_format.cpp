/*
 * Translates the player record between its structure and its JSON text. eachInfoField() and
 * eachSettingField() hold the list of keys once, and decoding and encoding walk that same list
 * with a reader or a writer. Decoding starts from the defaults, overlays the readable fields, then
 * migrates and finally applies the limits. The decoded JSON stays in `stored`, and encoding writes
 * the fields over it, so that keys which no list names are carried along.
 */
#include "services/player/record_format.h"

#include <algorithm>

#include "services/player/counter.h"
#include "services/player/limits.h"
#include "services/player/record_fields.h"

namespace brivo {
namespace {

/// Calls `field` with the key and the member of each field of "player_info".
void eachInfoField(auto& info, auto field) {
    // `info` is deduced as const when encoding and as mutable when decoding, so one list serves
    // both. A key renamed here is renamed in both directions, and records already saved under the
    // old one need a step in migrate().
    field("name", info.name);
    field("userId", info.userId);
    field("playerId", info.playerId);
    field("money", info.money);
    field("diamond", info.diamond);
    field("level", info.level);
    field("exp", info.exp);
    field("play_count", info.playCount);
    field("achievement", info.achievement);
    field("daily_mission", info.dailyMission);
    field("daily_mission_star", info.dailyMissionStar);
    field("last_date", info.lastDate);
    field("recharge_time", info.rechargeTime);
    field("firstPurchaseTime", info.firstPurchaseTime);
    field("lastPurchaseTime", info.lastPurchaseTime);
    field("lastPurchaseProductId", info.lastPurchaseProductId);
    field("nextSignTime", info.nextSignTime);
    field("next_bonus_time", info.nextBonusTime);
    field("lastAskForReview", info.lastAskForReview);
    field("lastReview", info.lastReview);
    field("pendingAllianceRequest", info.pendingAllianceRequest);
    field("initialFundRewarded", info.initialFundRewarded);
    field("requestedNotificationPermission", info.requestedNotificationPermission);
    field("tickets", info.tickets);
    field("buildingCache", info.buildingCache);
}

void eachSettingField(auto& setting, auto field) {
    field("music", setting.music);
    field("effect", setting.effect);
    field("has_set_name", setting.hasSetName);
    field("speed", setting.speed);
    field("version", setting.version);
}

auto readerOf(const Json& section) {
    // The result of readField() is dropped on purpose: a missing or bad field simply keeps the
    // default that the member already holds.
    return [section](const char* key, auto& member) { readField(section[key], member); };
}

auto writerInto(Json::Members& members) {
    // The lambda holds `members` by reference, so the list must outlive it.
    return
        [&](const char* key, const auto& member) { members.emplace_back(key, fieldJson(member)); };
}

/// A field that an older format did not have does not always stand for a new player's value.
void migrate(PlayerRecord& record) {
    // The fields have been read by now and a missing one looks like a default, so the stored JSON
    // is asked which keys were really there.
    const Json info = record.stored["player_info"];
    // A record without this key counts as already named, which makes the next renaming cost the
    // fee.
    if (!record.stored["player_setting"].has("has_set_name")) record.setting.hasSetName = true;
    if (!info.isObject()) return;
    if (!info.has("name")) record.info.name = "";
    if (!info.has("last_date")) record.info.lastDate.reset();
    if (!info.has("money")) readField(info["score"], record.info.money);
    if (!info.has("play_count")) {
        // The number of hands is taken from the achievement counter, or is 0 when that is missing
        // too. It goes through readField() so that the range check for int applies.
        const auto hands = info["achievement"][counterId(Counter::PlayCount)].bigNumber();
        readField(hands.value_or(0).tonumber(), record.info.playCount);
    }
}

void applyLimits(PlayerRecord& record, const ExpValue& defaultMoney) {
    InfoSection& info = record.info;
    // A negative amount falls back to the default before the cap, so the default is capped as
    // well.
    if (info.money < 0) info.money = defaultMoney;
    info.money = std::min(info.money, getMaxScore());
    if (info.level < 1 || info.level > getMaxLevel()) info.level = 1;
    if (info.exp > getMaxExp()) info.exp.reset();

    auto& history = record.history;
    const auto kept = std::min(history.size(), PlayerRecord::HISTORY_LENGTH);
    // Drops entries from the front and keeps the last HISTORY_LENGTH. With three too many, the
    // first three go; a shorter history loses none.
    history.erase(history.begin(), history.end() - kept);
}

}  // namespace

PlayerRecord newRecord(const ExpValue& money, const std::string& versionCode, EpochSeconds now) {
    // None of these keys is in eachInfoField(), so they live only in `stored` and reach the text
    // through encodeRecord().
    const Json reserved = Json::object({{"everydayPurchaseTime", 0},
                                        {"mission", 0},
                                        {"bonus", 0},
                                        {"silver", Json::list({0, 0, 0})},
                                        {"mission_count", 0},
                                        {"rank_level", 1},
                                        {"achievement_star", Json::object()},
                                        {"versionChecked", versionCode},
                                        {"lastGemBoxOpened", 0}});
    return {.info = {.money = money, .rechargeTime = now},
            .stored = Json::object({{"player_info", reserved}})};
}

std::optional<PlayerRecord> decodeRecord(std::string_view text, const PlayerRecord& defaults) {
    const Json stored = Json::decode(text);
    // The presence of "player_account" alone decides whether the text is a record. Everything else
    // may be missing or bad.
    if (!stored.has("player_account")) return std::nullopt;

    PlayerRecord record = defaults;
    record.stored = stored;
    readField(stored["player_account"]["token"], record.token);
    eachInfoField(record.info, readerOf(stored["player_info"]));
    // Lists are read by appending, so hands already in the history of `defaults` would stay in
    // front of the stored ones.
    readField(stored["player_history"], record.history);
    eachSettingField(record.setting, readerOf(stored["player_setting"]));
    migrate(record);
    // This must follow migrate(), which can bring in money from an old "score" that has not been
    // limited yet.
    applyLimits(record, defaults.info.money);
    return record;
}

std::string encodeRecord(const PlayerRecord& record) {
    Json::Members info;
    Json::Members setting;
    eachInfoField(record.info, writerInto(info));
    eachSettingField(record.setting, writerInto(setting));

    const Json& stored = record.stored;
    // The account, info and setting sections are merged key by key into the stored ones, while the
    // history is replaced as a whole.
    return stored
        .with({{"player_account", stored["player_account"].with({{"token", record.token}})},
               {"player_info", stored["player_info"].with(info)},
               {"player_history", fieldJson(record.history)},
               {"player_setting", stored["player_setting"].with(setting)}})
        .encode();
}

}  // namespace brivo
