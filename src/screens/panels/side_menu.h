#pragma once

#include "services/game.h"
#include "ui/flow_container.h"

namespace brivo {

/// The strip of buttons that the menu key raises over the lobby, the table and the final
/// settlement. It listens for the key by itself, and the back key closes it.
class SideMenu {
public:
    explicit SideMenu(const Game& game);

private:
    void onKey(Key key);
    void showMenu();
    void closeMenu();

    void addButtons(const FlowContainer& row);
    void showHistory();
    void contact();
    void leave(std::string_view openedIn);
    void returnToLobby();

    const Game& game_;
    Group menu_;
    CompositeDisposable subscriptions_;
};

}  // namespace brivo
