#pragma once

#include "platform/scenes/scene.h"
#include "services/game.h"

namespace brivo {

/// The bamboo grove that lies behind the lobby and the screens around it.
void addBackdrop(const Group& view);

/// A screen beside the lobby: the backdrop, the top bar, and a back key that leads to the lobby.
class MetaScene : public Scene {
public:
    explicit MetaScene(const Game& game) : game_(game) {}

protected:
    const Game& game() const { return game_; }

    /// Builds the screen's own content. The origin of `centre` is the screen's centre.
    virtual void build(const Group& centre) = 0;
    /// Begins a visit.
    virtual void enter() {}

private:
    void create() final;
    void willShow() final;
    void didHide() final;

    const Game& game_;
};

}  // namespace brivo
