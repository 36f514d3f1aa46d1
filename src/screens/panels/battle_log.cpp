/*
 * Builds the board and the rows of the battle log. The caller makes the list once with
 * addBattleLogBoard and then appends hands one by one. The sign of the money picks a row's
 * colours, while a BattleLogLayout supplies the places and the wording of the time. Inside a row y
 * is 0 at mid-height, so the cells are placed by x alone.
 */
#include "screens/panels/battle_log.h"

#include "screens/panels/gain_look.h"
#include "screens/panels/line_styles.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr double ROW_WIDTH = 1336;

/// How a row tells the player's result. Green marks the player's own name.
struct ResultLook {
    Color score;
    /// The plate is dark, so black figures need a light edge.
    std::optional<Outline> scoreEdge;
    Color winner = LIGHT_BLUE;
    Color loser = LIGHT_BLUE;
};

constexpr ResultLook WIN{.score = {0.95, 0.95, 0}, .winner = GREEN};
constexpr ResultLook LOSS{.score = {0.95, 0, 0}, .loser = GREEN};
constexpr ResultLook DRAW{.score = BLACK, .scoreEdge = Outline{2, CREAM}};

// The look comes from the money alone and not from isTied, so a hand that moved no money looks
// like a draw whatever kindOf calls it.
const ResultLook& resultOf(const HistoryEntry& entry) {
    if (entry.money == ExpValue::ZERO) return DRAW;
    return entry.money > ExpValue::ZERO ? WIN : LOSS;
}

// A tie is tested first; after that, a hand without a loser's name counts as won by the winner's
// own draw.
std::string kindOf(const HistoryEntry& entry) {
    if (entry.isTied) return "流局";
    return entry.loserName.empty() ? "自摸" : "胡";
}

// For example, column(0.5) is x = 668, the middle of the row.
constexpr Point column(double fraction) {
    return {fraction * ROW_WIDTH, 0};
}

TextStyle cell(double width, Color color, double size = 36) {
    return {.size = size, .color = color, .width = width, .overflow = Overflow::Shrink};
}

// nameWidth is a fraction while scoreWidth is in design units, so only this one is multiplied:
// 0.18 gives about 240.
TextStyle nameCell(const BattleLogLayout& layout, Color color) {
    return elidedLine(36, layout.nameWidth * ROW_WIDTH, color, Align::Centre);
}

TextStyle scoreCell(const BattleLogLayout& layout, const ResultLook& result) {
    TextStyle style = fittedLine(36, layout.scoreWidth, result.score, Align::Right);
    style.outline = result.scoreEdge;
    return style;
}

}  // namespace

TableView addBattleLogBoard(const Group& parent) {
    parent.addImage("img/history_bg_board.png", {1608, 758});
    return TableView(parent, {ROW_WIDTH, 657}).at({75, 0});
}

Group addBattleLogRow(const TableView& list, const BattleLogLayout& layout,
                      const HistoryEntry& entry, EpochSeconds now) {
    const ResultLook& result = resultOf(entry);
    const Group row = list.insertRow(layout.rowHeight).addGroup().at({0, layout.rowHeight / 2});
    row.addImage("img/history_bg_listview.png", {ROW_WIDTH, 146}).at(column(0.5));
    addGainIcon(row, entry.money).at({layout.iconX, 0});
    row.addText(layout.timeAgo(entry.time, now), cell(250, BLACK, 0.25 * layout.rowHeight))
        .at(column(0.22));
    row.addText(entry.winnerName, nameCell(layout, result.winner)).at(column(layout.winnerAt));
    row.addText(kindOf(entry), cell(layout.kindWidth, BLACK)).at(column(layout.kindAt));
    row.addText(entry.loserName, nameCell(layout, result.loser)).at(column(layout.loserAt));
    row.addImage("img/history_bg_score.png", {230, 70}).at(column(layout.plateAt));
    row.addText(gainText(entry.money), scoreCell(layout, result)).at(column(0.87));
    return row;
}

}  // namespace brivo
