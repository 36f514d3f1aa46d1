/*
 * Builds the screen of one settled hand and leads on to the next. create() copies the scoring
 * result out of the parameters first, because the plates, the buttons, the log and the reward read
 * that copy. The show hooks then handle what belongs to a visit: the back key's question while the
 * scene is up, and the payment for a watched ad once it is on screen.
 */
#include "screens/match/hand_result_scene.h"

#include <utility>

#include "screens/match/felt.h"
#include "screens/match/hand_result_panels.h"
#include "screens/match/hand_reward.h"
#include "screens/match/match_params.h"
#include "screens/match/result_buttons.h"
#include "screens/match/winning_hand_row.h"
#include "screens/panels/top_bar_ui.h"
#include "services/game.h"
#include "services/native/nimbra_sdk.h"
#include "ui/button.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

/// The plates are laid out on a sheet of this height, which is scaled to the design area.
constexpr double SHEET_HEIGHT = 1280;

}  // namespace

void HandResultScene::create() {
    result_ = params<HandResultParams>().scoringResult;
    addFelt(view(), game_.globals).coveringScreen();
    addTopBar(game_, view());

    // Positions on the sheet are in its own units, so y = 640 is half the design height whatever
    // the scale.
    const Group sheet = view().addGroup().scaled(DESIGN_SIZE.height / SHEET_HEIGHT);
    addPlates(sheet);
    addButtons(sheet);
    logOutcome();
}

void HandResultScene::willShow() {
    game_.backHistory.setBackHistory({BackRecord::SceneName{scene::LOBBY}, "確定要離開?"});
}

void HandResultScene::didShow() {
    if (params<HandResultParams>().shouldReward) reward();
}

void HandResultScene::didHide() {
    game_.backHistory.reset();
}

void HandResultScene::addPlates(const Group& sheet) {
    sheet.addImage("img/tile_bg.png", {1200, 170}).at({748, 290});
    addWinningHandRow(sheet, game_.globals, result_.tileList).at({179, 238});
    addPatternList(sheet, result_).setPosition({748, 622.5});
    addTotalsBox(sheet, result_).at({748, 1045});
    // Panels are numbered from 1 and stand 212 apart: the first at y = 303, the second at 515.
    for (int i = 0; i < std::ssize(result_.playerInfoData); ++i) {
        addSeatResultPanel(sheet, result_.playerInfoData[i], i + 1).at({1768, 303.0 + 212 * i});
    }
}

void HandResultScene::addButtons(const Group& sheet) {
    const auto share = [this](const std::filesystem::path& picture) {
        const std::string message =
            "牌型︰" + result_.scoringMessage + "\n立即下載：" + game_.config.handShareLink;
        game_.nimbrasdk.shareMessage(result_.title, message, picture.string());
    };
    const auto next = [this] {
        // The round data goes on as it was for this hand; the router advances it.
        game_.scenes.gotoScene(scene::HAND_ROUTER, {.params = HandParams{result_.roundData}});
    };
    addShareButton(game_, sheet, share).at({1588, 1150});
    newImageButton(sheet, "img/games_next_btn.png", RESULT_BUTTON_SIZE, next).at({1948, 1150});
}

void HandResultScene::logOutcome() {
    game_.nimbrasdk.logEvent("game_end");
    // A score of 0 logs a draw, so a hand that left the player's coins alone is neither win nor
    // loss.
    if (playerScore() == 0) return game_.nimbrasdk.logEvent("game_draw");
    game_.nimbrasdk.logEvent(playerScore() > 0 ? "game_win" : "game_lose");
}

void HandResultScene::reward() {
    // The flag is set before the payment, so a second didShow() pays nothing.
    if (!std::exchange(isRewarded_, true)) payHandReward(game_, result_);
}

}  // namespace brivo
