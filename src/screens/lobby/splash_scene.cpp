/*
 * Runs three tasks side by side and enters the lobby when the last has ended: a wait of 500 ms,
 * the start of the services with the login, and the version check. `step` turns callback code into
 * a task, so each path through it has to reach `finish`, or the splash stays up.
 */
#include "screens/lobby/splash_scene.h"

#include "services/game.h"
#include "services/native/nimbra_sdk.h"
#include "services/native/plugin_hooks.h"
#include "services/native/reminders.h"
#include "services/player/login.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

/// A task that `start` begins, and ends by calling what it is handed.
Task<> step(const std::function<void(Callback finish)>& start) {
    return Task<>([&](Task<>::Resolve resolve, auto) { start([resolve] { resolve({}); }); });
}

void introducePlayer(const Game& game) {
    game.nimbrasdk.setUid(game.player.getUserId());
    // The permission is requested once per player, as the flag is stored before the request goes
    // out.
    if (game.player.getRequestedNotificationPermission()) return;
    game.player.setRequestedNotificationPermission();
    game.nimbrasdk.requestNotificationPermission();
}

}  // namespace

void SplashScene::create() {
    view().addImage("img/velnor.png", {893, 131}).at(SCREEN_CENTRE);
}

void SplashScene::willShow() {
    Task<>::all({showLogoForAMoment(), startServices(), checkVersion()})
        .next(showing_.guard([this](const auto&) { enterLobby(); }));
}

Task<> SplashScene::showLogoForAMoment() {
    return step(
        [this](Callback finish) { game_.scheduler.after(500ms, finish).addTo(whileShown()); });
}

Task<> SplashScene::startServices() {
    game_.nimbrasdk.init();
    game_.pluginHooks.install();
    game_.backHistory.reset();
    game_.reminders.removeDaily();
    // Captures the game and not the scene, so the login's answer does not depend on the scene. The
    // login alone decides when this task ends.
    return step([&game = game_](Callback finish) {
        game.login.init([&game, finish] {
            introducePlayer(game);
            finish();
        });
    });
}

Task<> SplashScene::checkVersion() {
    return step([this](Callback finish) {
        const auto answered = [this, finish](const Json& answer) {
            // Anything but the text "true", a missing field included, counts as up to date. A
            // failed request also goes on to the lobby.
            if (answer["has_new_version"].text() != "true") return finish();
            showUpdatePrompt(game_, finish);
        };
        game_.api.request("system_check_version", Json::object(), showing_.guard(answered),
                          [finish](const RequestError&) { finish(); });
    });
}

void SplashScene::enterLobby() {
    game_.scheduler
        .after(0ms, [this] { game_.scenes.gotoScene(scene::LOBBY, {.crossFade = 300ms}); })
        .addTo(whileShown());
}

}  // namespace brivo
