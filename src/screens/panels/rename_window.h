#pragma once

#include "core/lifetime.h"
#include "services/game.h"
#include "ui/window.h"

namespace brivo {

/// Lets the player type a new name, and says what it will cost.
class RenameWindow : public Window {
public:
    explicit RenameWindow(const Game& game) : Window(game.scenes), game_(game) {}

private:
    void create(const Group& view) override;

    const Game& game_;
    Lifetime lifetime_;
};

}  // namespace brivo
