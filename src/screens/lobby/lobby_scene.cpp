/*
 * Lays out the lobby once in create() and brings it to life on each showing: music, the pulsing
 * start button, the entry prompts, the promoted app and fresh alliance figures. didHide() ends the
 * pulse and the prompts, empties the app's group and resets the back history, so that the next
 * willShow() starts from a clean state. The alliance figures go into the player record rather than
 * straight to the bottom bar.
 */
#include "screens/lobby/lobby_scene.h"

#include "screens/lobby/bottom_view.h"
#include "screens/lobby/promoted_app.h"
#include "screens/match/stage_selection_view.h"
#include "screens/panels/get_coin_view.h"
#include "screens/panels/meta_scene.h"
#include "screens/panels/top_bar_ui.h"
#include "services/json/json_reader.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"
#include "ui/pulse.h"

namespace brivo {
namespace {

constexpr Color VERSION_ORANGE{1, 0.33, 0.05};

/// Fetches what the alliance's dot in the bottom bar depends on.
void refreshAllianceFigures(const Game& game) {
    // The handler captures just the game, so it can still store the figures after the player has
    // left the lobby. There is no error handler, and a failed request leaves the earlier figures
    // standing.
    game.api.request("alliance_info", Json::object(), [&game](const Json& answer) {
        JsonReader read(answer);
        const auto figures = read.result(std::pair(std::ssize(read.list("alliance_request_info")),
                                                   read.integer("next_collect_time_left")));
        // Both figures are stored or neither, so an unreadable answer cannot mix new values with
        // old ones.
        if (!figures) return;
        const auto [requests, secondsLeft] = *figures;
        game.player.setPendingAllianceRequest(requests);
        // The server sends a duration, which becomes a point in time: 90 seconds left at time 1000
        // is stored as 1090.
        game.player.setNextBonusTime(game.scheduler.now() + secondsLeft);
    });
}

}  // namespace

void LobbyScene::create() {
    addBackdrop(view());
    addTopBar(game_, view());

    const Group centre = view().addGroup().at(SCREEN_CENTRE);
    startButton_ = centre.addImage("img/lobby/btn_start.png", {500, 370});
    startButton_.onTap([this] { openWindow<StageSelectionView>(game_); });
    centre.addImage("img/lobby/btn_everyday.png", {392, 266}).at({-510, 30}).onTap([this] {
        showGetCoinView(game_);
    });
    centre.addText("Popular Game To Play (AD)", {.size = 20, .bold = true}).at({510, -120});
    // Stays empty here, as it is filled on each showing and cleared on hiding.
    promotedAppGroup_ = centre.addGroup().at({510, 30});

    addBottomView(game_, view());
    view()
        .addText(game_.api.versionName(), {.size = 32, .color = VERSION_ORANGE})
        .anchored(BOTTOM_RIGHT)
        .pinned(BOTTOM_RIGHT, {-12, 0});  // flush with the edge, its last letter would look cut
}

void LobbyScene::willShow() {
    game_.audioManager.play("lobby_bgm");
    // A level picked for an earlier match does not carry over once the player is back in the
    // lobby.
    game_.globals.GAME_LEVEL.level = GameLevel::DEFAULT;
    pulseScale(startButton_, 0.95, 1.05);
    entryPrompts_.start();
    refreshAllianceFigures(game_);
    game_.backHistory.setBackHistory(
        {BackRecord::Terminate{}, "真的要離開遊戲嗎？別急著走，您可以繼續享受遊戲的樂趣！"});
    // Each showing draws into a group of its own, which didHide() removes, so apps from several
    // visits do not pile up.
    loadPromotedApp(game_, promotedAppGroup_.addGroup());
}

void LobbyScene::didHide() {
    // The pulse is started anew on each showing, so the old one has to end here.
    startButton_.cancelTweens();
    entryPrompts_.stop();
    promotedAppGroup_.clear();
    game_.backHistory.reset();
}

}  // namespace brivo
