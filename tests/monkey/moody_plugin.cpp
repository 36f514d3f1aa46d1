/*
 * Turns the calls that the game has made to its plug-in into events that come back later.
 * answerCalls() takes up the new calls, answerTo() decides what each one gets, and the driver's
 * scheduler sends it after a random delay. `answers_` holds what is still on its way, so that
 * reset() can drop it before the next start.
 */
#include "monkey/moody_plugin.h"

#include <utility>

#include "monkey/odd_values.h"

namespace brivo {

void MoodyPlugin::reset() {
    answers_.clear();
    if (!driver_.plugin) return;
    driver_.plugin->calls.clear();
    driver_.plugin->answers.clear();
}

void MoodyPlugin::answerCalls() {
    if (!driver_.plugin) return;
    ScriptedPlugin& plugin = *driver_.plugin;
    if (chance_.oneIn(100)) plugin.hasAd = !chance_.oneIn(3);
    if (chance_.oneIn(100)) plugin.hasInterstitial = !chance_.oneIn(3);

    // Takes the calls out of the plug-in, so that none is answered twice.
    for (const std::string& call : std::exchange(plugin.calls, {})) {
        const std::vector<PluginEvent> events = answerTo(call);
        if (events.empty()) continue;
        // Copies the events, which must outlive this turn of the loop. They share one delay and so
        // keep their order.
        const auto send = [&plugin, events] {
            for (const PluginEvent& event : events) plugin.send(event);
        };
        const Millis delay = chance_.upTo(chance_.oneOf<Millis>({0s, 1s, 1s, 8s}));
        driver_.scheduler.after(delay, send).addTo(answers_);
    }
}

std::vector<PluginEvent> MoodyPlugin::answerTo(const std::string& call) {
    const bool succeeds = !chance_.oneIn(3);
    if (call.starts_with("showRewarded")) {
        if (!succeeds) return {{"onRewardedAdsFinished"}};
        return {{"onRewardedAdsReward"}, {"onRewardedAdsFinished"}};
    }
    if (call.starts_with("loginGoogleGame")) {
        const std::string player = chance_.oneOf({"first", "first", "first", "second", ""});
        return {{"onLoginGoogleGame", succeeds, player, oddText(chance_)}};
    }
    if (call.starts_with("getItemsDetail")) {
        // The item is what follows the last space.
        const ItemDetail last{call.substr(call.rfind(' ') + 1), oddText(chance_)};
        return {{.name = "onGetItemsDetail", .itemsDetail = std::vector(succeeds ? 1 : 0, last)}};
    }
    if (call.starts_with("purchase")) return {{"onPurchase", succeeds}};
    if (call.starts_with("shareMessage")) return {{"onShare", succeeds}};
    if (call.starts_with("showOfferWall"))
        return {{.name = "onAddCoin", .coin = oddNumber(chance_)}};
    return {};
}

}  // namespace brivo
