#pragma once

#include <string>

#include "core/disposable.h"
#include "core/time.h"
#include "services/native/nimbra_sdk.h"

namespace brivo {

class Overlay;

/// The offer to watch an ad for a reward, which several screens make.
class AdOffers {
public:
    using RewardHandler = NimbraSdk::RewardHandler;

    AdOffers(Overlay& overlay, NimbraSdk& nimbrasdk) : overlay_(overlay), nimbrasdk_(nimbrasdk) {}

    /// Screens make an offer only when this is true.
    bool hasPromptedRewardedAds();
    /// The countdown of the button that accepts.
    Millis getPromptedRewardedAdsDelay();
    /// A player who accepted gets the full ad; one who let the countdown run out, the interstitial.
    void showPromptedRewardedAds(bool isTimeout, RewardHandler callback);

    /// The usual prompt: 放棄, or 繼續 with its countdown and then the ad. `onWatched` may run when
    /// the screen that asked is long gone, and must still pay the reward.
    void offer(
        const std::string& message, RewardHandler onWatched, Callback onDeclined = [] {},
        Callback onAccepted = [] {});

private:
    Overlay& overlay_;
    NimbraSdk& nimbrasdk_;
};

}  // namespace brivo
