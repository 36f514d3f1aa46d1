/*
 * Runs the lobby's prompts one at a time. Each pass of runEntryPrompts() opens the first prompt
 * that is due, and its answer starts the next pass until none is left or the lobby stops it. A
 * prompt must therefore change the condition that made it due before it hands back control, or it
 * comes up again at once.
 */
#include "screens/lobby/entry_prompts.h"

#include "screens/panels/sign_in_window.h"
#include "services/native/ad_offers.h"
#include "services/player/mj_player_info.h"

namespace brivo {
namespace {

constexpr auto WELCOME_OFFER =
    "熱烈歡迎來到我們的遊戲！我們送您30,000金幣開始您的精彩旅程。抓住這個一次性優惠："
    "觀看短廣告，讓您的初始資金飆升至60,000金幣！不要錯過這個難得的機會！";
constexpr auto REVIEW_REQUEST =
    "您是否喜愛我們的遊戲呢？\n\n為了讓這款遊戲更加完善，我們非常期待聽到您的寶貴意見。";

void settleWelcomeBonus(const Game& game, bool rewarded) {
    // The flag stays unset after an unfinished ad, so the offer remains open.
    if (!rewarded) return game.overlay.showMessage("抱歉，未能完成觀看廣告，請稍後再試！");
    game.player.addMoney(game.globals.MY_BEGIN_SCORE);
    game.player.setInitialFundRewarded(true);
    game.overlay.showMessage(
        "恭喜！您已經成功觀看廣告並獲得額外金幣！您的金幣數量已經翻倍！祝您遊戲愉快！");
}

}  // namespace

void EntryPrompts::start() {
    isRunning_ = true;
    runEntryPrompts();
}

void EntryPrompts::stop() {
    isRunning_ = false;
    // Without this, a sign-in window that closes after the lobby has stopped could still call back
    // into the prompts.
    signInClose_.dispose();
}

/// Each prompt comes back here when it has been answered.
void EntryPrompts::runEntryPrompts() {
    // A start() during the welcome ad opens nothing. When the ad ends, `resume` clears the flag
    // and takes up the prompts.
    if (!isRunning_ || isAdPlaying_) return;
    if (welcomeBonusIsOpen()) return offerWelcomeBonus();
    if (signInIsDue()) return openSignIn();
    if (reviewIsDue()) return askForReview();
}

bool EntryPrompts::welcomeBonusIsOpen() const {
    // Declining sets the same flag as the reward does, so it means that the offer is settled, not
    // that money was paid.
    return !game_.player.getInitialFundRewarded() && game_.player.getPlayCount() <= 0 &&
           game_.adOffers.hasPromptedRewardedAds();
}

bool EntryPrompts::signInIsDue() const {
    return !hasOpenedSignIn_ && game_.scheduler.now() > game_.player.getNextSignTime();
}

bool EntryPrompts::reviewIsDue() const {
    return !game_.player.isReviewed() && game_.player.getSessionPlayCount() > 0 &&
           game_.scheduler.now() - game_.player.getLastAskForReview() > WEEK;
}

void EntryPrompts::offerWelcomeBonus() {
    const auto resume = lifetime_.guard([this] {
        isAdPlaying_ = false;
        runEntryPrompts();
    });
    // Captures the game rather than `this`, so the outcome is recorded even if the prompts no
    // longer exist. Just the continuation in `resume` is guarded.
    const auto watched = [&game = game_, resume](bool rewarded) {
        settleWelcomeBonus(game, rewarded);
        resume();
    };
    const auto declined = [&game = game_, resume] {
        game.player.setInitialFundRewarded(true);
        resume();
    };
    game_.adOffers.offer(WELCOME_OFFER, watched, declined,
                         lifetime_.guard([this] { isAdPlaying_ = true; }));
}

void EntryPrompts::openSignIn() {
    // Closing the window without signing in leaves the sign time due, and this flag keeps the
    // window from reopening in an endless round. stop() does not reset it.
    hasOpenedSignIn_ = true;
    signInClose_ = openWindow<SignInWindow>(game_)->onClose.once([this] { runEntryPrompts(); });
}

void EntryPrompts::askForReview() {
    const auto thank = lifetime_.guard([this](const PromptResult&) {
        game_.overlay.showMessage("感謝您的反饋！如果您有任何建議，請隨時聯繫我們！");
        // Recorded before the next pass, as reviewIsDue() would otherwise still hold.
        game_.player.askedForReview();
        runEntryPrompts();
    });
    const auto review = [&game = game_, thank](const PromptResult& press) {
        game.nimbrasdk.reviewApp();
        game.player.reviewed();
        // Both answers end in `thank`, so either one records the request and continues the
        // prompts.
        thank(press);
    };
    game_.overlay.showPrompt(
        REVIEW_REQUEST,
        {{.text = "可以更好", .callback = thank, .bgColor = grey(0.8), .color = grey(0.5)},
         {.text = "喜歡", .callback = review}});
}

}  // namespace brivo
