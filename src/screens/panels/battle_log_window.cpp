/*
 * Fills the window once, when it is created, with a row for each logged hand, or with a notice
 * when there are none. The rows fade in while they rise.
 */
#include "screens/panels/battle_log_window.h"

#include <algorithm>

#include "screens/panels/battle_log.h"
#include "services/player/mj_player_info.h"

namespace brivo {
namespace {

// Longest first, as formatTimeAgo takes the first unit that fits into the age. In the opposite
// order, hours and years would all be told in minutes.
constexpr std::pair<std::int64_t, const char*> TIME_UNITS[] = {
    {12 * MONTH, "年前"}, {MONTH, "個月前"}, {DAY, "天前"}, {HOUR, "小時前"}, {MINUTE, "分鐘前"}};

std::string formatTimeAgo(EpochSeconds time, EpochSeconds now) {
    if (time == 0) return "很久以前";
    // The clock may have been put back since the hand was played.
    const std::int64_t age = std::max<std::int64_t>(now - time, 0);
    // The division drops the remainder, so 90 seconds give "1分鐘前".
    for (const auto& [length, words] : TIME_UNITS) {
        if (age >= length) return std::to_string(age / length) + words;
    }
    return std::to_string(age) + "秒前";
}

constexpr BattleLogLayout LAYOUT{.rowHeight = 146,
                                 .iconX = 61.5,
                                 .nameWidth = 0.18,
                                 .winnerAt = 0.41,
                                 .kindWidth = 72,
                                 .kindAt = 0.545,
                                 .loserAt = 0.68,
                                 .plateAt = 0.87,
                                 .scoreWidth = 200,
                                 .timeAgo = formatTimeAgo};

void riseIntoPlace(const Group& row) {
    // Read before the row is moved 20 down, since the tween has to end here: a row goes from y =
    // 93 back to 73.
    const Point place = row.position();
    row.faded(0).at(place + Point{0, 20});
    row.tween({.duration = 300ms, .easing = Easing::OutCubic, .y = place.y, .alpha = 1});
}

}  // namespace

void BattleLogWindow::create(const Group& view) {
    const TableView list = addBattleLogBoard(view);
    const auto& log = game_.player.getBattleLogs();
    // The log runs from oldest to newest, so it is read backwards.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        riseIntoPlace(addBattleLogRow(list, LAYOUT, *entry, game_.scheduler.now()));
    }
    if (log.empty()) view.addText("沒有戰績", {.size = 48, .width = 500});
}

}  // namespace brivo
