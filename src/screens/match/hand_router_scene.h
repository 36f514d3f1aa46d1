#pragma once

#include "mahjong/round_data.h"
#include "platform/scenes/scene.h"

namespace brivo {

struct Game;

/// Shows nothing. Entered before every hand, it passes the player on to the dice, to the final
/// settlement or, short of coins, back to the lobby. Takes HandParams, or nothing for a new game.
class HandRouterScene : public Scene {
public:
    explicit HandRouterScene(const Game& game) : game_(game) {}

private:
    void willShow() override;
    void didHide() override;

    void startFirstHand(RoundData roundData);
    void moveOn(RoundData roundData);

    const Game& game_;
};

}  // namespace brivo
