/*
 * Connects the plug-in's events and queries to the player record: rewards are added to it, and
 * money and win rate are read from it when asked.
 */
#include "services/native/plugin_hooks.h"

#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"

namespace brivo {

void PluginHooks::install() {
    rewards_ =
        nimbrasdk_.listen("onAddCoin", [this](const auto& event) { creditReward(event.coin); });
    nimbrasdk_.registerQuery("getCoin", [this] { return player_.getMoney().tonumber(); });
    nimbrasdk_.registerQuery("getWinRate", [this] { return winRate(); });
}

void PluginHooks::creditReward(double diamonds) {
    const auto whole = Json(diamonds).integer(0);
    // An amount that does not convert to an integer is dropped, with nothing saved.
    if (!whole) return;
    player_.addDiamond(*whole);
    player_.saveImmediately();
}

double PluginHooks::winRate() const {
    const ExpValue hands = player_.getPlayerAchievement(Counter::PlayCount);
    // Avoids dividing by zero before the first hand. Otherwise a percentage: 30 wins in 120 hands
    // give 25.
    if (hands == ExpValue::ZERO) return 0;
    return (player_.getPlayerAchievement(Counter::WinCount) / hands * 100).tonumber();
}

}  // namespace brivo
