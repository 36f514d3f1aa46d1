/*
 * Takes a hand from its last tile to the next scene. A win or a tie is called out and booked, then
 * a prompt offers to go on, to look at the table or, if coins moved and an ad is on hand, to watch
 * it for a reward. The settled result, kept once a win is booked, decides the way out: with it to
 * the result screen, without it straight to the router.
 */
#include "screens/match/table/hand_ending.h"

#include "screens/match/hand_reward.h"
#include "screens/match/match_params.h"
#include "screens/match/table/callout.h"
#include "screens/match/table/ending_texts.h"
#include "screens/match/table/hand_accounts.h"
#include "services/game.h"
#include "services/native/ad_offers.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

/// The kept callouts lie over tiles that the player has asked to see.
constexpr double VIEWING_ALPHA = 0.15;

const EndingTexts& textsFor(const ExpValue& gain, bool hasOffer) {
    // Checked first, so an unchanged score gets the same texts with or without an offer.
    if (gain == ExpValue::ZERO) return NO_CHANGE_TEXTS;
    if (gain > ExpValue::ZERO) return hasOffer ? WIN_OFFER_TEXTS : WIN_TEXTS;
    return hasOffer ? LOSS_OFFER_TEXTS : LOSS_TEXTS;
}

PromptButtonSpec smallButton(const std::string& text, PromptCallback callback) {
    return {.text = text,
            .callback = std::move(callback),
            .bgColor = CLEAR,
            .color = grey(0.8),
            .height = 30,
            .fontSize = 32,
            .shadowColor = CLEAR};
}

}  // namespace

HandEnding::HandEnding(const Group& parent, const Game& game, const RoundData& roundData)
    : game_(game), roundData_(roundData), view_(parent.addGroup()), callouts_(view_.addGroup()) {}

void HandEnding::onWinning(const Win& win) {
    // Runs when the winner's callout is over, so coins and prompt wait for the glyphs.
    const auto settle = [this, win] {
        scoringResult_ = bookWonHand(game_, win, roundData_);
        showEndingPrompt();
    };
    // A win from a discard shows two callouts, 放槍 at the discarder and 胡牌 at the winner; a
    // self-drawn one shows only 自摸.
    if (win.from) {
        showCallout(callouts_, game_.random,
                    {.seat = *win.from, .first = "放", .second = "槍", .isKept = true});
    }
    game_.audioManager.play(win.from ? "hu" : "zi_mo");
    showCallout(callouts_, game_.random,
                {.seat = win.winner,
                 .first = win.from ? "胡" : "自",
                 .second = win.from ? "牌" : "摸",
                 .isKept = true,
                 .onCompleted = settle});
}

void HandEnding::onTied() {
    // Set before the prompt can lead on, because the router advances the round from this data.
    roundData_.isTied = true;
    game_.audioManager.play("huang_zhuang");
    showCallout(callouts_, game_.random,
                {.first = "流", .second = "局", .coversTable = true, .onCompleted = [this] {
                     showEndingPrompt();
                 }});
    bookDrawnHand(game_);
}

void HandEnding::showEndingPrompt() {
    // Clear but swallowing input, it keeps the finished table from being played on. A tap on it
    // brings the prompt back after a look at the tiles.
    const Shape endingOverlay = view_.addScreenRect(CLEAR);
    endingOverlay.swallowInput();
    endingOverlay.onTap([this] {
        // While an ad is under way, a tap must not open a second prompt beside it.
        if (!isLeaving_) showPrompt();
    });
    showPrompt();
}

void HandEnding::showPrompt() {
    const ExpValue gain =
        scoringResult_ ? scoringResult_->infoOf(SeatName::B).playerScore : ExpValue::ZERO;
    // A drawn hand has no result and so a gain of zero, which rules out an offer.
    const bool hasOffer = gain != ExpValue::ZERO && game_.adOffers.hasPromptedRewardedAds();
    const auto goOn = [this](const PromptResult&) { goToNextScene(false); };
    const auto viewTable = [callouts = callouts_](const PromptResult&) {
        callouts.setAlpha(VIEWING_ALPHA);
    };

    std::vector<PromptButtonSpec> buttons{{.text = "繼續", .callback = goOn},
                                          smallButton("查看牌局", viewTable)};
    if (hasOffer) {
        // The first button turns from going on into watching the ad. The reference is used only
        // before push_back(), which may move the buttons and leave it dangling.
        PromptButtonSpec& accept = buttons.front();
        accept.callback = [this](const PromptResult& press) { watchAd(press); };
        accept.icon = "img/play.png";
        accept.delay = game_.adOffers.getPromptedRewardedAdsDelay();
        buttons.push_back(smallButton("放棄獎勵", goOn));
    }
    game_.overlay.showPrompt(std::string(game_.random.pick(textsFor(gain, hasOffer))), buttons,
                             {.direction = Direction::Vertical});
}

void HandEnding::watchAd(const PromptResult& press) {
    isLeaving_ = true;
    const auto onWatched = [this, table = view_, &game = game_,
                            result = *scoringResult_](bool rewarded) {
        // The view is tested before anything that uses this object. While it exists, the reward is
        // left to the result screen, so it is not paid twice.
        if (table) return goToNextScene(rewarded);
        // The player has left for the lobby meanwhile, so no result screen will pay.
        if (rewarded) payHandReward(game, result);
    };
    game_.adOffers.showPromptedRewardedAds(press.isTimeout, onWatched);
}

// Leaving clears the table, prompt and all, so that nothing can lead away from it again.
void HandEnding::goToNextScene(bool shouldReward) {
    if (!scoringResult_) {
        return game_.scenes.gotoScene(scene::HAND_ROUTER, {.params = HandParams{roundData_}});
    }
    // The result scene reads its parameters in create(), so an old one must go for this hand to be
    // shown.
    game_.scenes.removeScene(scene::HAND_RESULT);
    game_.scenes.gotoScene(scene::HAND_RESULT,
                           {.params = HandResultParams{*scoringResult_, shouldReward}});
}

}  // namespace brivo
