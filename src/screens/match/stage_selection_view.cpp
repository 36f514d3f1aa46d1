/*
 * Lets the player pick a stage and starts a game there. The three cards follow the player record
 * while the window is shown, and a tap leads to play(). That either writes the stage's stakes into
 * the globals and enters the router, or, when coins are short, offers an ad or points to the shop.
 */
#include "screens/match/stage_selection_view.h"

#include "screens/match/stage_card.h"
#include "services/game.h"
#include "services/native/ad_offers.h"
#include "services/player/mj_player_info.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

std::optional<int> stageOn(StageCard::Kind card, const MjPlayerInfo& player) {
    switch (card) {
        case StageCard::Kind::Previous: return player.getPreviousGameLevel();
        case StageCard::Kind::Next: return player.getNextGameLevel();
        default: return player.getCurrentGameLevel();
    }
}

/// Runs `effect` now, and after every change of the player record.
Disposable watchEffect(MjPlayerInfo& player, const Callback& effect) {
    // The listener reports only later changes, so this first call is what fills the card.
    effect();
    return player.onChange.listen(effect);
}

void offerTopUp(const Game& game, const ExpValue& minimum) {
    const std::string shortOfCoins = "很抱歉，您需要更多的金幣才能繼續遊戲。";
    if (!game.adOffers.hasPromptedRewardedAds()) {
        return game.overlay.showMessage(shortOfCoins + "請前往商店購買或完成任務以賺取更多金幣。");
    }
    // One hundredth of what the stage demands: a minimum of 10,000 offers 100 coins.
    const ExpValue topUp = minimum / 100;
    // The amount is captured by value, because the answer may come after this function has
    // returned.
    const auto pay = [&game, topUp](bool rewarded) {
        if (!rewarded) return game.overlay.showMessage("抱歉！您的獎勵翻倍失敗！請稍後再試！");
        game.player.addMoney(topUp);
        game.overlay.showMessage("恭喜！您已經獲得了 " + topUp.format() + " 金幣！");
    };
    game.adOffers.offer(shortOfCoins + "要現在觀看廣告獲取 " + topUp.format() + "金幣嗎？", pay);
}

}  // namespace

StageSelectionView::StageSelectionView(const Game& game) : Window(game.scenes), game_(game) {}

void StageSelectionView::create(const Group& view) {
    using enum StageCard::Kind;
    for (const StageCard::Kind kind : {Previous, Current, Next}) {
        const StageCard card(view, kind);
        const auto stage = [this, kind] { return stageOn(kind, game_.player); };
        // The stage is looked up at the tap, not when the card is made, so it is the one that the
        // refreshed card shows. value() needs a stage to exist; a card without one is hidden.
        card.onTap([this, stage] { play(stage().value()); });
        watchEffect(game_.player, [card, stage] { card.show(stage()); }).addTo(whileShown());
    }
}

void StageSelectionView::play(int stage) {
    const StakeLevel level = stakeLevel(stage);
    // Having exactly the minimum is enough to play.
    if (level.scoreBound.min > game_.player.getMoney()) {
        return offerTopUp(game_, level.scoreBound.min);
    }
    Globals& globals = game_.globals;
    // The globals must be set before the scene change: the router reads the level's bounds on
    // entry. It gets no parameters, which marks a new game.
    globals.GAME_LEVEL.level = stakeKey(stage);
    globals.AI_BEGIN_SCORE = level.beginPoint;
    globals.BASE_SCORE = level.baseScore;
    globals.SCORE_PER_POINT = level.scorePerPoint;
    // The lobby hides at once and closes this window, so no second tap can start a second game.
    game_.scenes.gotoScene(scene::HAND_ROUTER, {.crossFade = 200ms});
}

}  // namespace brivo
