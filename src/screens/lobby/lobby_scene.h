#pragma once

#include "platform/scenes/scene.h"
#include "screens/lobby/entry_prompts.h"

namespace brivo {

/// The hub of the game, from which every other screen is entered and to which each leads back.
class LobbyScene : public Scene {
public:
    explicit LobbyScene(const Game& game) : game_(game), entryPrompts_(game) {}

private:
    void create() override;
    void willShow() override;
    void didHide() override;

    const Game& game_;
    EntryPrompts entryPrompts_;
    Image startButton_;
    Group promotedAppGroup_;
};

}  // namespace brivo
