/*
 * Keeps the player's experience, level, counters and battle history. A finished hand enters
 * through updatePlayerExtraData(), which raises the counters, then the play count, then the
 * experience, from which calLevel() derives the level. The daily counters share one date, and
 * checkDailyData() empties them when a later day has begun, so it must run before they are read or
 * written.
 */
#include <algorithm>
#include <cmath>

#include "services/player/mj_player_info.h"
#include "services/server/api.h"
#include "ui/context.h"

namespace brivo {
namespace {

ExpValue valueOf(const Counters& counters, Counter counter) {
    const auto found = counters.find(counterId(counter));
    return found == counters.end() ? ExpValue::ZERO : found->second;
}

// A later day gives a larger number, so days compare with <. tm_mon counts from 0: month 2 and day
// 5 add 305.
std::int64_t dateNumber(EpochSeconds time) {
    const std::tm local = localTime(time);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace

void MjPlayerInfo::setExp(double exp) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(exp)) return;
    record_.info.exp = static_cast<std::int64_t>(std::clamp<double>(exp, 0, getMaxExp()));
    calLevel();
}

ExpValue MjPlayerInfo::getPlayerAchievement(Counter counter) const {
    return valueOf(info().achievement, counter);
}

void MjPlayerInfo::setPlayerAchievement(Counter counter, const ExpValue& value) {
    set(record_.info.achievement[counterId(counter)], value);
}

ExpValue MjPlayerInfo::getPlayerDailyMission(Counter counter) {
    // Reading can start a new day, which is why this getter is not const.
    checkDailyData();
    return valueOf(info().dailyMission, counter);
}

void MjPlayerInfo::setPlayerDailyMission(Counter counter, const ExpValue& value) {
    checkDailyData();
    set(record_.info.dailyMission[counterId(counter)], std::min(value, getMaxScore()));
}

void MjPlayerInfo::count(Counter counter, const ExpValue& amount) {
    setPlayerAchievement(counter, getPlayerAchievement(counter) + amount);
    setPlayerDailyMission(counter, getPlayerDailyMission(counter) + amount);
}

void MjPlayerInfo::setPlayCount(std::int64_t hands) {
    // The hands are held twice, as a field and as a counter; the call below saves both.
    record_.info.playCount = hands;
    setPlayerAchievement(Counter::PlayCount, static_cast<double>(hands));
}

void MjPlayerInfo::updatePlayerExtraData(const ExpValue& gain, bool isChuck, bool isRemainDealer,
                                         double expGain) {
    // A gain of zero counts as neither a win nor a loss and is reported as a tie.
    const bool won = gain > ExpValue::ZERO;
    const bool lost = gain < ExpValue::ZERO;
    if (lost) count(Counter::LoseCount);
    if (won) count(Counter::WinCount);
    if (won) count(Counter::GetCoinCount, gain);
    if (isChuck) count(Counter::ChuckCount);
    if (isRemainDealer) count(Counter::RemainDealerCount);
    played();
    addExp(expGain);

    const auto* result = won ? "win" : lost ? "lose" : "tie";
    api_.request("game_result_report", Json::object({{"result", result}, {"diff", gain}}));
}

void MjPlayerInfo::setPlayerRecord(const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        // The comparison is exact, including the wide space between the characters.
        if (pattern == "自　摸") count(Counter::OwnDrawCount);
    }
}

void MjPlayerInfo::insertHistoryData(std::optional<HistoryEntry> entry) {
    auto& history = record_.history;
    history.push_back(entry.value_or(
        HistoryEntry{.isTied = true, .time = now(), .level = context_.globals.GAME_LEVEL.level}));
    // The 21st entry pushes out the oldest.
    if (history.size() > PlayerRecord::HISTORY_LENGTH) history.erase(history.begin());
}

void MjPlayerInfo::calLevel() {
    // Starts from the present level, so it can rise but not fall. Levels 2, 3 and 4 need 11, 23
    // and 36: 25 experience lifts level 1 to 3.
    int level = getLevel();
    while (level < getMaxLevel() && getExpByLevel(level + 1) <= getExp()) ++level;
    set(record_.info.level, level);
}

void MjPlayerInfo::checkDailyData() {
    const std::int64_t today = dateNumber(now());
    // A record without a date keeps its counters and is dated today.
    const std::int64_t lastDate = info().lastDate.value_or(today);
    if (lastDate < today) {
        record_.info.dailyMission.clear();
        record_.info.dailyMissionStar = Json::object();
    }
    // If the clock is set back, the later date stays, so the same day cannot begin twice.
    record_.info.lastDate = std::max(lastDate, today);
}

void MjPlayerInfo::played() {
    ++sessionPlayCount_;
    setPlayCount(getPlayCount() + 1);
}

}  // namespace brivo
