#pragma once

#include "services/game.h"
#include "ui/window.h"

namespace brivo {

/// The player's most recent hands, newest first.
class BattleLogWindow : public Window {
public:
    explicit BattleLogWindow(const Game& game) : Window(game.scenes), game_(game) {}

private:
    void create(const Group& view) override;

    const Game& game_;
};

}  // namespace brivo
