/*
 * Records the game's requests as lines of text and answers them with events from a table. Most
 * requests pass through call(), which notes the request before it sends the answers.
 */
#include "support/scripted_plugin.h"

#include "core/number_text.h"

namespace brivo {

void ScriptedPlugin::finishAd(bool rewarded) const {
    // The reward comes before the end of the ad, and an ad broken off sends only the end.
    if (rewarded) send({"onRewardedAdsReward"});
    send({"onRewardedAdsFinished"});
}

void ScriptedPlugin::signIn(const std::string& playerId, const std::string& playerName) {
    answers["loginGoogleGame"] = {{"onLoginGoogleGame", true, playerId, playerName}};
}

void ScriptedPlugin::init(const Config::Sdk& settings, Listener listener) {
    // Stored first, because call() may answer at once through it.
    listener_ = std::move(listener);
    call("init", {settings.appId, settings.language});
}

void ScriptedPlugin::submitScoreToGoogleGame(const std::string& leaderboardId, double score) {
    call("submitScoreToGoogleGame", {leaderboardId, numberText(score)});
}

void ScriptedPlugin::contactCS(const std::vector<ContactField>& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields) pairs.push_back(key + "=" + value);
    call("contactCS", pairs);
}

void ScriptedPlugin::call(const std::string& name, const std::vector<std::string>& arguments) {
    calls.push_back(name);
    for (const std::string& argument : arguments) calls.back() += " " + argument;
    // Loops over a copy, as a listener may change the answers while they are being sent.
    for (const PluginEvent& event : std::vector(answers[name])) send(event);
}

}  // namespace brivo
