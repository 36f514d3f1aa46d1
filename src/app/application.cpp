#include "app/application.h"

#include "ui/scene_names.h"

namespace brivo {

Application::Application(const Host& host, const Settings& settings) : framework_(host, settings) {
    SceneManager& scenes = context().scenes;
    scenes.define(scene::SPLASH, [] { return std::make_unique<Scene>(); });
    scenes.gotoScene(scene::SPLASH);
}

}  // namespace brivo
