#pragma once

#include <string>

#include "services/game.h"

namespace brivo {

/// A reward that has just been paid, and that an ad may double.
struct RewardNotice {
    std::string message;
    /// False once the player has moved on: an offer starts its ad by itself, and must not break in
    /// on another screen.
    bool mayOffer = false;
    /// The ad may end when the screen is long gone, and this must still pay.
    Callback payAgain;
    /// The toast for an ad that was not watched to its end.
    std::string adFailure;
    /// After the message, the refusal or the ad.
    Callback onDone = [] {};
};

/// Shows the message: with the offer to double the reward when there is an ad, or else as a toast.
void announceReward(const Game& game, const RewardNotice& notice);

}  // namespace brivo
