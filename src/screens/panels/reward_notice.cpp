/*
 * Chooses between a plain toast and the offer of an ad, and sees that notice.onDone is handed on
 * whichever way is taken.
 */
#include "screens/panels/reward_notice.h"

#include "services/native/ad_offers.h"

namespace brivo {

void announceReward(const Game& game, const RewardNotice& notice) {
    if (!notice.mayOffer || !game.adOffers.hasPromptedRewardedAds()) {
        game.overlay.showMessage(notice.message);
        return notice.onDone();
    }
    // The notice is copied, as the ad can end after the caller's own has gone.
    const auto watched = [&game, notice](bool rewarded) {
        if (rewarded) notice.payAgain();
        game.overlay.showMessage(rewarded ? "恭喜！您的獎勵已經翻倍！祝您遊戲愉快！"
                                          : notice.adFailure);
        notice.onDone();
    };
    game.adOffers.offer(notice.message + "立即觀看廣告將獎勵翻倍 - 一次性優惠！", watched,
                        notice.onDone);
}

}  // namespace brivo
