/*
 * Builds the bar along the bottom of the lobby with five buttons, spaced 200 apart, that lead to
 * scenes, the leaderboard window or the offer wall. The dots for upgrades and the alliance are
 * computed once at the start and again whenever info_changed fires. The bar owns both that
 * subscription and the rankings, so they share its lifetime.
 */
#include "screens/lobby/bottom_view.h"

#include "screens/lobby/leaderboard_window.h"
#include "screens/panels/notify_dot.h"
#include "services/game.h"
#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"
#include "services/village/building_cache.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr double BAR_HEIGHT = 250;
constexpr Size BUTTON_SIZE{130, 152};

NotifyDot newNotifyButton(const Group& bar, std::string_view image, double x, Callback onTap) {
    const Group button = bar.addGroup().at({x, 0});
    button.addImage(image, BUTTON_SIZE);
    button.onTap(std::move(onTap));
    // The dot is centred on the button's top right corner, {65, -76} from the middle.
    return NotifyDot(button, "img/lobby/notify.png")
        .anchored(TOP_RIGHT)
        .at({BUTTON_SIZE.width / 2, -BUTTON_SIZE.height / 2});
}

// One dot stands for both reasons to visit, which the alliance screen splits between two tabs. A
// bonus time equal to the current time already counts as due.
bool allianceIsWaiting(const Game& game) {
    return game.player.getNextBonusTime() <= game.scheduler.now() ||
           game.player.getPendingAllianceRequest() > 0;
}

}  // namespace

void addBottomView(const Game& game, const Group& parent) {
    const Group bar = parent.addGroup().pinned(BOTTOM, {0, -BAR_HEIGHT / 2});
    const Image background = bar.addImage("img/lobby/bottom_bg.png", {});
    background.layOut([=](const Rect& screen) { background.setSize({screen.width, BAR_HEIGHT}); });
    background.swallowInput();

    // Kept in the bar rather than in the window, which holds just a reference. Boards already
    // fetched are thus still there when the window is opened again.
    Rankings& rankings = bar.emplace<Rankings>(game.api);
    const auto enter = [&game](std::string_view name) {
        // The callback stores a view of the name, not a copy, so the text behind it must outlive
        // the bar.
        return [&game, name] { game.scenes.gotoScene(name); };
    };
    newNotifyButton(bar, "img/lobby/btn_topup.png", -400, enter(scene::DIAMOND_SHOP));
    const NotifyDot upgradeDot =
        newNotifyButton(bar, "img/lobby/btn_upgrade.png", -200, enter(scene::VILLAGE));
    const NotifyDot allianceDot =
        newNotifyButton(bar, "img/lobby/btn_alliance.png", 0, enter(scene::ALLIANCE));
    newNotifyButton(bar, "img/lobby/btn_leaderboard.png", 200,
                    [&game, &rankings] { openWindow<LeaderboardWindow>(game, rankings); });
    newNotifyButton(bar, "img/lobby/btn_mission.png", 400,
                    [&game] { game.nimbrasdk.showOfferWall(); });

    const auto refreshDots = [=, &game] {
        upgradeDot.notify(game.buildings.hasBuildingDone());
        allianceDot.notify(allianceIsWaiting(game));
    };
    // The listener reacts to later changes only, so the first state has to be set by hand.
    refreshDots();
    bar.keep(game.events.info_changed.listen(refreshDots));
}

}  // namespace brivo
