#pragma once

#include <memory>

#include "app/framework.h"
#include "services/game.h"

namespace brivo {

class Services;
class SideMenu;

/// One run of the game: builds the single instances, connects them and enters the first scene.
class Application {
public:
    Application(const Host& host, const Settings& settings);
    ~Application();

    const Game& game() const;

private:
    /// Built after the framework, but declared first so as to outlive the framework's scenes.
    std::unique_ptr<Services> services_;
    Framework framework_;
    std::unique_ptr<SideMenu> sideMenu_;
};

}  // namespace brivo
