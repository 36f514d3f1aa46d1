/*
 * Draws the leaderboard window: a title, a column of tabs, a scrolling table and the player's own
 * row fixed beneath it. selectTab() does all the filling, both when a tab is tapped and when the
 * rankings report a change. Opening the window starts a refresh, and boards already held by the
 * shared rankings stay visible until it brings new ones.
 */
#include "screens/lobby/leaderboard_window.h"

#include "screens/panels/top_bar_ui.h"
#include "services/game.h"
#include "services/player/mj_player_info.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr Rect INNER_AREA{-754, -379, 1508, 758};
constexpr Size TITLE_SIZE{144, 435};
constexpr Size TABLE_BACKGROUND{1293, INNER_AREA.height};
constexpr double TAB_STEP = 147;
constexpr Size ROW{1243, 90};
// 758 - 15 - 90 = 653, which leaves room for the player's own row and a margin of 7.5 at top and
// bottom.
constexpr double LIST_HEIGHT = TABLE_BACKGROUND.height - 15 - ROW.height;

TextStyle cell(double width, Align align, Overflow overflow) {
    return {.color = BLACK,
            .width = width,
            .align = align,
            .overflow = overflow,
            .emboss = Emboss{.highlight = WHITE}};
}

/// The origin of `slot` is the row's top left corner.
void renderRankRow(const Stage& stage, const Group& slot, const RankEntry& entry) {
    // Moves the origin down by 45, half the row's height, so that the cells can be centred on y 0.
    const Group row = slot.addGroup().at({0, ROW.height / 2});
    row.addImage("img/rank/row.png", ROW).anchored(LEFT);
    row.addText(std::to_string(entry.rank), cell(130, Align::Centre, Overflow::Shrink)).at({75, 0});
    row.addImage(AVATAR, {70, 70}).at({210, 0});

    const std::string flag = "img/country_flags/" + entry.country + ".jpg";
    // A country that is empty or has no picture leaves its place blank, and the name still starts
    // at 343.
    if (!entry.country.empty() && stage.hasImage(flag)) row.addImage(flag, {48, 33}).at({294, 0});

    row.addText(entry.name, cell(600, Align::Left, Overflow::Elide)).anchored(LEFT).at({343, 0});
    row.addText(entry.value.format(), cell(260, Align::Centre, Overflow::Shrink))
        .at({ROW.width - 150, 0});
}

}  // namespace

LeaderboardWindow::LeaderboardWindow(const Game& game, Rankings& rankings)
    : Window(game.scenes), game_(game), rankings_(rankings) {}

void LeaderboardWindow::create(const Group& view) {
    view.addImage("img/rank/bg.png", {1608, 858});
    const Point corner = INNER_AREA.at(TOP_LEFT);
    view.addImage("img/rank/rank_text.png", TITLE_SIZE).anchored(TOP_LEFT).at(corner);

    // The column starts at x -754 + 144 = -610 and its buttons, 72 wide, end at -538. The table's
    // left edge lies at 754 - 1293 = -539, so the tabs touch it.
    const Group tabColumn = view.addGroup().at(corner + Point{TITLE_SIZE.width, 0});
    newTabButton(tabColumn, BoardId::Coin, "new_btn_coin");
    newTabButton(tabColumn, BoardId::Level, "new_btn_level");
    newTabButton(tabColumn, BoardId::Gold, "new_btn_gold");

    addTable(view.addGroup().at({INNER_AREA.right() - TABLE_BACKGROUND.width / 2, 0}));
    selectTab(BoardId::Coin);
}

void LeaderboardWindow::beforeShow() {
    // Listening starts before the refresh, so its result is not missed. The subscription is tied
    // to this showing, so repeated openings do not pile up listeners.
    rankings_.onChange.listen([this] { selectTab(selected_); }).addTo(whileShown());
    rankings_.refresh();
    game_.backHistory.setBackHistory({BackRecord::SceneName{scene::LOBBY}});
}

void LeaderboardWindow::newTabButton(const Group& column, BoardId id, const std::string& prefix) {
    const double top = TAB_STEP * static_cast<int>(id);
    tabs_[id] = TabButton(column, "img/rank/" + prefix, {72, 144}).anchored(TOP_LEFT).at({0, top});
    tabs_[id].onTap([this, id] {
        // Spares a rebuild when the open tab is tapped. A change in the rankings calls selectTab()
        // directly, since it must redraw that same tab.
        if (id != selected_) selectTab(id);
    });
}

void LeaderboardWindow::addTable(const Group& area) {
    area.addImage("img/rank/table_bg.png", TABLE_BACKGROUND);
    // Raised by 45, the list spans -371.5 to 281.5, and the player's own row fills the 90 below
    // it.
    table_ = TableView(area, {ROW.width, LIST_HEIGHT}).at({0, -ROW.height / 2});
    ownRow_ = area.addGroup().at({-ROW.width / 2, table_.bounds().bottom()});
}

void LeaderboardWindow::selectTab(BoardId id) {
    selected_ = id;
    for (const auto& [tabId, tab] : tabs_) tab.setOn(tabId == id);

    // A copy, because the player's name is written into it below and the shared rankings must stay
    // as they are.
    Ranking board = rankings_.board(id);
    table_.deleteAllRows();
    for (const RankEntry& entry : board.list) {
        renderRankRow(game_.stage, table_.insertRow(ROW.height), entry);
    }
    board.own.name = game_.player.getName();
    // This group is reused for each board, so without clearing it the rows would be drawn over one
    // another.
    ownRow_.clear();
    renderRankRow(game_.stage, ownRow_, board.own);
}

}  // namespace brivo
