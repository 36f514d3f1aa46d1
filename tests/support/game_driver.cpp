/*
 * Runs the whole application on the scripted machine, with the server link placed between client
 * and server.
 */
#include "support/game_driver.h"

namespace brivo {

void GameDriver::start() {
    Host machine = host();
    if (plugin) machine.plugin = &*plugin;
    machine.wrapServer = [this](Http& real, const std::string& appKey) {
        return server.connect(real, scheduler, appKey);
    };
    // Destroys any running application before building the next; the data folder stays, so saved
    // data carries over.
    application_.emplace(machine, settings);
}

void GameDriver::launch() {
    start();
    advanceUntil([this] { return sceneName() == scene::LOBBY; });
    settle();
}

void GameDriver::launchToQuietLobby() {
    launch();
    player().setInitialFundRewarded(true);
    player().setNextSignTime(scheduler.now() + DAY);
    // Enters the lobby anew, now that the record gives it nothing to offer.
    game().scenes.gotoScene(scene::LOBBY);
    settle();
}

Json GameDriver::savedRecord() const {
    return Json::decode(files.read(Folder::Documents, "data.json").value_or(""));
}

}  // namespace brivo
