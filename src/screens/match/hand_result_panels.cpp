/*
 * Builds the parts of a hand's result: the list of scoring patterns, the box that adds up the
 * amounts, and the panel of one seat. Nothing is kept between calls and the values are drawn as
 * they are at that moment, so a changed result needs new plates. The list and the box share the
 * width of `ROW_SIZE`, which lets `addLine` put labels and coins in the same columns in both.
 */
#include "screens/match/hand_result_panels.h"

#include "platform/display/scroll_view.h"
#include "screens/panels/gain_look.h"
#include "screens/panels/line_styles.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr Size ROW_SIZE{1200, 100};
constexpr Size SEAT_PANEL_SIZE{720, 196};
constexpr double LINE_TEXT_SIZE = 48;
constexpr Color PLAYER_FRAME{0.4, 0.9, 0.3};

/// A label at the left end of a plate and coins at the right one.
void addLine(const Group& plate, double y, const std::string& label, const std::string& coins) {
    // 600 - 52 = 548, so labels start at -548 and coins end at 548.
    constexpr double END = ROW_SIZE.width / 2 - 52;
    addAlignedText(plate, label, {-END, y}, fittedLine(LINE_TEXT_SIZE, 400, WHITE, Align::Left));
    addAlignedText(plate, coins, {END, y}, fittedLine(LINE_TEXT_SIZE, 400, YELLOW, Align::Right));
}

void addPatternRow(const Group& plate, const ScoringRow& row, const ExpValue& scorePerPoint) {
    plate.addImage("img/score_row_bg.png", ROW_SIZE);
    // A pattern without tai shows its label alone, with neither coins nor a count.
    if (row.tai == 0) return addLine(plate, 0, row.label, "");
    // At 500 per point, a pattern of 3 tai shows a gain of 1500.
    addLine(plate, 0, row.label, gainText(scorePerPoint * row.tai));
    addAlignedText(plate, std::to_string(row.tai) + " 台", {100, 0},
                   fittedLine(LINE_TEXT_SIZE, 200, WHITE, Align::Right));
}

void addBankerMark(const Group& panel, int extension) {
    constexpr double X = -270;
    // The mark moves up by 24 to make room for the count below it, and stays in the middle when
    // there is none.
    panel.addImage("img/banker.png", {110, 110}).at({X, extension == 0 ? 0.0 : -24.0});
    if (extension == 0) return;
    addAlignedText(panel, "連  " + std::to_string(extension), {X, 54}, fittedLine(36, 120, YELLOW));
}

}  // namespace

DisplayObject addPatternList(const Group& parent, const ScoringResult& result) {
    // The height holds four full rows of 100 and part of a fifth; the rest is reached by
    // scrolling.
    const TableView list(parent, {ROW_SIZE.width, 465});
    for (const ScoringRow& row : result.scoringList) {
        const Group plate = list.insertRow(ROW_SIZE.height).addGroup();
        // A row's origin is its top left corner but a plate is drawn around its middle, hence the
        // shift to (600, 50).
        addPatternRow(plate.at({ROW_SIZE.width / 2, ROW_SIZE.height / 2}), row,
                      result.scorePerPoint);
    }
    return list;
}

Group addTotalsBox(const Group& parent, const ScoringResult& result) {
    const Group box = parent.addGroup();
    box.addImage("img/gamescoring_bg_total.png", {ROW_SIZE.width, 340});
    // Amounts of 1500, 1000 and 250 give 2750. The sum is worked out here, so a new line in the
    // box has to be added to it as well.
    const ExpValue total = result.winnerScore + result.baseScore + result.buildingEffect;
    addLine(box, -114, "小　計", result.winnerScore.format());
    addLine(box, -38, "底　台", result.baseScore.format());
    addLine(box, 38, "榮譽徽章加成", result.buildingEffect.format());
    addLine(box, 114, "合　計", total.format());
    return box;
}

Group addSeatResultPanel(const Group& parent, const SeatResult& seat, int wind) {
    const Group panel = parent.addGroup();
    if (seat.seat == SeatName::B) {
        // Drawn before the background and 12 larger both ways, so a rim of 6 shows around the
        // player's own panel.
        panel.addRect({SEAT_PANEL_SIZE.width + 12, SEAT_PANEL_SIZE.height + 12}, PLAYER_FRAME, 16);
    }
    panel.addImage("img/player_bg.png", SEAT_PANEL_SIZE);
    // Tests whether there is a value, not whether it is above zero: a banker with an extension of
    // 0 still gets the mark.
    if (seat.bankerExtension) addBankerMark(panel, *seat.bankerExtension);

    addAlignedText(panel, std::string(windName(wind)) + "　家", {-195, -38},
                   fittedLine(40, 200, WHITE, Align::Left));
    addAlignedText(panel, seat.name, {-195, 36}, fittedLine(42, 280, WHITE, Align::Left));
    addAlignedText(panel, gainText(seat.playerScore), {320, -38},
                   fittedLine(54, 300, gainColor(seat.playerScore, WHITE), Align::Right));
    addAlignedText(panel, seat.money.format(), {320, 36}, fittedLine(42, 220, CYAN, Align::Right));
    return panel;
}

}  // namespace brivo
