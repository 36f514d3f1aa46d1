#pragma once

#include <map>

#include "platform/display/scroll_view.h"
#include "screens/lobby/rankings.h"
#include "ui/tab_button.h"
#include "ui/window.h"

namespace brivo {

struct Game;

/// The rankings on three tabs, each a list with the player's own place below it. It shows the
/// boards of the last opening until the server has answered anew.
class LeaderboardWindow : public Window {
public:
    LeaderboardWindow(const Game& game, Rankings& rankings);

private:
    void create(const Group& view) override;
    void beforeShow() override;

    void newTabButton(const Group& column, BoardId id, const std::string& prefix);
    void addTable(const Group& area);
    void selectTab(BoardId id);

    const Game& game_;
    Rankings& rankings_;
    BoardId selected_ = BoardId::Coin;
    std::map<BoardId, TabButton> tabs_;
    TableView table_;
    Group ownRow_;
};

}  // namespace brivo
