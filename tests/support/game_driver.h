#pragma once

#include <optional>

#include "app/application.h"
#include "services/player/mj_player_info.h"
#include "support/driver.h"
#include "support/scripted_plugin.h"
#include "support/server_link.h"
#include "ui/scene_names.h"

namespace brivo {

/// The real application, with its local server. Prepare `settings`, `plugin`, `server` and the data
/// folder, then start() or launch().
class GameDriver : public Driver {
public:
    using Driver::Driver;

    /// Ends the run before, if there is one, as a power cut would.
    void start();
    /// Starts, and waits until the lobby has faded in.
    void launch();
    /// The same for a player who has declined the welcome bonus and is not due to sign in for a
    /// day, so that no window covers the lobby.
    void launchToQuietLobby();
    /// A power cut.
    void stop() { application_.reset(); }

    const Game& game() const { return application_->game(); }
    const Context& context() const { return game(); }
    MjPlayerInfo& player() const { return game().player; }
    const std::string& sceneName() const { return game().scenes.currentName(); }

    /// What "data.json" holds at this moment.
    Json savedRecord() const;

    Settings settings{.seed = 1};
    /// None, as on a desktop, until it is emplaced.
    std::optional<ScriptedPlugin> plugin;
    ServerLink server;

private:
    std::optional<Application> application_;
};

}  // namespace brivo
