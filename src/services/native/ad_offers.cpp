/*
 * Asks the player with a two-button prompt and, on acceptance, runs an ad whose outcome reaches
 * the reward handler. The prompt tells whether the button was pressed or timed out, and that picks
 * the kind of ad.
 */
#include "services/native/ad_offers.h"

#include "ui/overlay.h"

namespace brivo {
namespace {

constexpr auto PLACEMENT = "promptedRewarded";
constexpr Millis COUNTDOWN = 10s;

}  // namespace

bool AdOffers::hasPromptedRewardedAds() {
    return nimbrasdk_.hasRewardedInterstitialAds(PLACEMENT);
}

Millis AdOffers::getPromptedRewardedAdsDelay() {
    // A timeout can play nothing but the interstitial, so there is a countdown only when one is
    // ready.
    return hasPromptedRewardedAds() ? COUNTDOWN : 0ms;
}

void AdOffers::showPromptedRewardedAds(bool isTimeout, RewardHandler callback) {
    // A press without a full ad ready falls back to the interstitial; with neither, the handler
    // hears false.
    if (!isTimeout && nimbrasdk_.hasRewardedAds(PLACEMENT)) {
        nimbrasdk_.showRewardedAds(std::move(callback), PLACEMENT);
    } else if (hasPromptedRewardedAds()) {
        nimbrasdk_.showRewardedInterstitialAds(std::move(callback), PLACEMENT);
    } else {
        callback(false);
    }
}

void AdOffers::offer(const std::string& message, RewardHandler onWatched, Callback onDeclined,
                     Callback onAccepted) {
    const auto decline = [onDeclined](const PromptResult&) { onDeclined(); };
    const auto accept = [this, onWatched, onAccepted](const PromptResult& press) {
        onAccepted();
        showPromptedRewardedAds(press.isTimeout, onWatched);
    };
    overlay_.showPrompt(
        message, {{.text = "放棄", .callback = decline, .bgColor = grey(0.8), .color = grey(0.5)},
                  {.text = "繼續", .callback = accept, .delay = getPromptedRewardedAdsDelay()}});
}

}  // namespace brivo
