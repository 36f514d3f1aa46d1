/*
 * Turns the bottom seat's score into coins for the player and announces the amount.
 */
#include "screens/match/hand_reward.h"

#include "services/game.h"
#include "services/player/mj_player_info.h"

namespace brivo {

void payHandReward(const Game& game, const ScoringResult& result) {
    const ExpValue& playerScore = result.infoOf(SeatName::B).playerScore;
    // A score of 300 pays 300, one of -300 pays 150.
    const ExpValue rewardAmount = playerScore > 0 ? playerScore : playerScore.abs() / 2;
    if (rewardAmount == 0) return;
    game.player.recharge(rewardAmount);
    game.overlay.showMessage("恭喜你！成功獲得" + rewardAmount.format() + "金幣");
}

}  // namespace brivo
