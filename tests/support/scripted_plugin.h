#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/native/native_plugin.h"

namespace brivo {

/// Native services that do what a test tells them, and write down what they were asked.
class ScriptedPlugin : public NativePlugin {
public:
    /// Each call as its name and arguments with blanks between them: "logEvent game_start ".
    /// Questions that change nothing (the device id, whether there is an ad) are left out.
    std::vector<std::string> calls;
    /// The events with which a call of that name is answered at once. Any other call is answered
    /// when the test sends an event. Nobody is signed in to the game service unless this says so.
    std::map<std::string, std::vector<PluginEvent>> answers{
        {"loginGoogleGame", {{"onLoginGoogleGame"}}}};
    std::map<std::string, NotificationTask> notifications;

    std::string deviceId = "scripted-device";
    bool hasAd = true;
    bool hasInterstitial = true;

    /// Returns the game's answer, if the event is a query.
    std::optional<double> send(const PluginEvent& event) const { return listener_(event); }
    void finishAd(bool rewarded) const;
    void signIn(const std::string& playerId, const std::string& playerName);

    void init(const Config::Sdk& settings, Listener listener) override;
    void setUid(const std::string& uid) override { call("setUid", {uid}); }
    std::string getDeviceId() override { return deviceId; }
    void logEvent(const std::string& name, const std::string& value) override {
        call("logEvent", {name, value});
    }

    void showOfferWall() override { call("showOfferWall"); }
    bool hasRewardedAds(const std::string&) override { return hasAd; }
    void showRewardedAds(const std::string& placement) override {
        call("showRewardedAds", {placement});
    }
    bool hasRewardedInterstitialAds(const std::string&) override { return hasInterstitial; }
    void showRewardedInterstitialAds(const std::string& placement) override {
        call("showRewardedInterstitialAds", {placement});
    }

    void loginGoogleGame() override { call("loginGoogleGame"); }
    void unlockGoogleGameAchievement(const std::string& id) override {
        call("unlockGoogleGameAchievement", {id});
    }
    void submitScoreToGoogleGame(const std::string& leaderboardId, double score) override;

    void getItemsDetailWithGoogleBilling(const std::vector<std::string>& productIds) override {
        call("getItemsDetailWithGoogleBilling", productIds);
    }
    void purchaseWithGoogleBilling(const std::string& productId) override {
        call("purchaseWithGoogleBilling", {productId});
    }

    void requestNotificationPermission() override { call("requestNotificationPermission"); }
    void addNotificationTask(const NotificationTask& task) override {
        notifications[task.id] = task;
    }
    void removeNotificationTask(const std::string& id) override { notifications.erase(id); }

    void contactCS(const std::vector<ContactField>& fields) override;
    void shareMessage(const std::string& title, const std::string& message,
                      const std::string& imagePath) override {
        call("shareMessage", {title, message, imagePath});
    }
    void reviewApp() override { call("reviewApp"); }

private:
    void call(const std::string& name, const std::vector<std::string>& arguments = {});

    Listener listener_;
};

}  // namespace brivo
