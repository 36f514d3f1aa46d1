#pragma once

#include "core/lifetime.h"
#include "core/task.h"
#include "platform/scenes/scene.h"

namespace brivo {

struct Game;

/// Shows the logo while the services start, the player logs in and the version is checked.
class SplashScene : public Scene {
public:
    explicit SplashScene(const Game& game) : game_(game) {}

private:
    void create() override;
    void willShow() override;
    void willHide() override { showing_.renew(); }

    Task<> showLogoForAMoment();
    Task<> startServices();
    Task<> checkVersion();
    void enterLobby();

    const Game& game_;
    Lifetime showing_;
};

}  // namespace brivo
