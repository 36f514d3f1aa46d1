#pragma once

#include <any>
#include <string>

#include "platform/scenes/scene_manager.h"

namespace brivo {

/// Draws nothing and passes on to another scene. If the player came from that very scene, it is
/// built afresh.
class RelayScene : public Scene {
public:
    struct Params {
        std::string scene;
        std::any params;
    };

    explicit RelayScene(SceneManager& scenes) : scenes_(scenes) {}

private:
    void didShow() override;

    SceneManager& scenes_;
};

/// Goes to the scene `name` by way of the relay.
void relayTo(SceneManager& scenes, std::string_view name, std::any params = {});

}  // namespace brivo
