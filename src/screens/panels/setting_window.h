#pragma once

#include "services/game.h"
#include "ui/window.h"

namespace brivo {

/// Music, effects and speed, the battle log, support, and the way out.
class SettingWindow : public Window {
public:
    /// With `isLobby`, as at the table, the way out leads to the lobby instead of ending the game.
    explicit SettingWindow(const Game& game, bool isLobby = false)
        : Window(game.scenes), game_(game), isLobby_(isLobby) {}

private:
    void create(const Group& view) override;
    void addSwitches(const Group& row);
    void addButtons(const Group& row);
    void leave();

    const Game& game_;
    bool isLobby_;
};

}  // namespace brivo
