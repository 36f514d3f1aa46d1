/*
 * Keeps one list for the life of the scene: build makes it, together with the notice for an empty
 * log, and enter fills it afresh from the player's log, with the newest hand on top.
 */
#include "screens/panels/history_scene.h"

#include "core/time_format.h"
#include "screens/panels/battle_log.h"
#include "screens/panels/top_bar_ui.h"
#include "services/player/mj_player_info.h"

namespace brivo {
namespace {

// Relative times count a missing one as now.
std::string timeAgo(EpochSeconds time, EpochSeconds now) {
    return time_format::format(time == 0 ? now : time, now);
}

constexpr BattleLogLayout LAYOUT{.rowHeight = 150,
                                 .iconX = 73.8,
                                 .nameWidth = 0.2,
                                 .winnerAt = 0.43,
                                 .kindWidth = 64,
                                 .kindAt = 0.565,
                                 .loserAt = 0.7,
                                 .plateAt = 0.89,
                                 .scoreWidth = 250,
                                 .timeAgo = timeAgo};

}  // namespace

void HistoryScene::build(const Group& centre) {
    // Half the bar's height down, which centres the board in the room below the top bar.
    const Group board = centre.addGroup().at({0, TOP_BAR_SIZE.height / 2});
    const TextStyle style{.size = 25, .bold = true, .emboss = Emboss{.highlight = {0.2, 0.2, 0}}};
    list_ = addBattleLogBoard(board);
    noLogText_ = board.addText("目前沒有記錄", style).at(list_.position());
}

void HistoryScene::enter() {
    const auto& log = game().player.getBattleLogs();
    // Read once, so that all rows tell their age against the same moment.
    const EpochSeconds now = game().scheduler.now();
    list_.deleteAllRows();
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        addBattleLogRow(list_, LAYOUT, *entry, now);
    }
    // Scrolled only after the rows are in, as an empty list has no length to scroll.
    list_.scrollTo(params<Params>().currentPosition);
    noLogText_.setVisible(log.empty());
}

}  // namespace brivo
