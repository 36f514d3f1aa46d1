/*
 * Carries a target scene's name and params inside the relay's own params, and goes on to that
 * scene once the relay is shown.
 */
#include "ui/relay_scene.h"

#include "ui/scene_names.h"

namespace brivo {

void RelayScene::didShow() {
    const auto target = params<Params>();
    // Must come before gotoScene(), which could otherwise find the old instance still there.
    if (target.scene == scenes_.previousName()) scenes_.removeScene(target.scene);
    scenes_.gotoScene(target.scene, {.params = target.params});
}

void relayTo(SceneManager& scenes, std::string_view name, std::any params) {
    scenes.gotoScene(scene::RELAY,
                     {.params = RelayScene::Params{std::string(name), std::move(params)}});
}

}  // namespace brivo
