/*
 * Decides, each time it is about to show, where a match goes next. The player's coins are checked
 * first, then the round data tells a new game from a running one. A new game is marked as begun
 * and sent to the dice; a running one is advanced and goes to the dice or, when over, to the final
 * settlement.
 */
#include "screens/match/hand_router_scene.h"

#include "screens/match/match_params.h"
#include "services/game.h"
#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"
#include "services/seats/game_manager.h"
#include "ui/scene_names.h"

namespace brivo {

void HandRouterScene::willShow() {
    game_.nimbrasdk.playedGame();
    const ScoreBound bound = game_.globals.GAME_LEVEL.current().scoreBound;
    game_.gameManager.allocate_AI(bound);
    if (game_.player.getMoney() < bound.min) {
        game_.overlay.showMessage("你不符合進入此區條件。");
        return game_.scenes.gotoScene(scene::LOBBY);
    }

    const RoundData roundData = params<HandParams>().roundData;
    if (!roundData.isBankerDecided) return startFirstHand(roundData);
    moveOn(roundData);
}

void HandRouterScene::didHide() {
    game_.backHistory.reset();
}

void HandRouterScene::startFirstHand(RoundData roundData) {
    // Set here so that the next visit with this round data takes the moveOn() path.
    roundData.isBankerDecided = true;
    roundData.playerMoneyBefore = game_.player.getMoney();
    game_.scenes.gotoScene(scene::DICE_ROLL,
                           {.params = DiceRollParams{roundData, /*decideBanker=*/true}});
}

void HandRouterScene::moveOn(RoundData roundData) {
    roundData.advance();
    if (!roundData.isGameOver()) {
        return game_.scenes.gotoScene(scene::DICE_ROLL, {.params = DiceRollParams{roundData}});
    }
    // Removed first so that the settlement is built anew from this game's parameters.
    game_.scenes.removeScene(scene::FINAL_SETTLEMENT);
    game_.scenes.gotoScene(
        scene::FINAL_SETTLEMENT,
        {.params = FinalSettlementParams{roundData.score, roundData.playerMoneyBefore}});
}

}  // namespace brivo
