#pragma once

#include "ui/window.h"

namespace brivo {

struct Game;

/// The window in which a game begins: the stages just below, at and just above the player's own.
class StageSelectionView : public Window {
public:
    explicit StageSelectionView(const Game& game);

private:
    void create(const Group& view) override;

    /// Starts a game at that stage, or tells the player that the coins are short.
    void play(int stage);

    const Game& game_;
};

}  // namespace brivo
