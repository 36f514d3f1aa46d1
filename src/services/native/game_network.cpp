/*
 * Signs the player in to the game service and passes achievements and scores on to the plug-in.
 * The request state that login opens is closed before either callback runs.
 */
#include "services/native/game_network.h"

#include "core/console.h"
#include "services/native/nimbra_sdk.h"
#include "services/server/api.h"

namespace brivo {

void GameNetwork::login(std::function<void(const ServicePlayer&)> onSuccess, Callback onFailure) {
    api_.startRequesting();
    nimbrasdk_.loginGoogleGame([=, this](const PluginEvent& answer) {
        api_.stopRequesting();
        if (!answer.result) return onFailure();
        player_ = {answer.playerID, answer.playerName, answer.playerAvatarURL};
        onSuccess(player_);
    });
}

void GameNetwork::unlockAchievement(std::int64_t handsPlayed) {
    for (const auto& [threshold, id] : ids_.round) {
        // Stopping here relies on ascending thresholds: with 10, 100 and 1000, 150 hands unlock
        // the first two.
        if (threshold > handsPlayed) break;
        print_f("unlockAchievement\t" + id);
        nimbrasdk_.unlockGoogleGameAchievement(id);
    }
}

void GameNetwork::submitLeaderboard(double coins) {
    if (!ids_.mostMoney.empty()) nimbrasdk_.submitScoreToGoogleGame(ids_.mostMoney, coins);
}

}  // namespace brivo
