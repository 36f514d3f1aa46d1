#pragma once

#include <map>

#include "core/event.h"
#include "services/native/native_plugin.h"

namespace brivo {

struct Context;

/// The game's one door to the native services. It turns their events into callbacks, and stands in
/// for them where there are none: ads are simulated, purchases and logins fail, and a share goes
/// to the system's share popup.
///
/// Callbacks are optional and outlive their caller: guard what touches a view.
class NimbraSdk {
public:
    using EventHandler = std::function<void(const PluginEvent&)>;
    using RewardHandler = std::function<void(bool rewarded)>;

    /// `plugin` may be null.
    NimbraSdk(const Context& context, NativePlugin* plugin) : context_(context), plugin_(plugin) {}

    /// Starts the plug-in, once. Any operation that needs it does so too.
    void init();
    void registerQuery(const std::string& name, std::function<double()> answer);
    Disposable listen(const std::string& name, EventHandler handler);

    void setUid(const std::string& uid);
    std::string getDeviceId();
    void logEvent(const std::string& name, const std::string& value = "");
    void playedGame() { hasPlayedGame_ = true; }
    bool hasPlayedGame() const { return hasPlayedGame_; }

    void showOfferWall();
    bool hasRewardedAds(const std::string& placement = "default");
    void showRewardedAds(RewardHandler callback, const std::string& placement = "default");
    bool hasRewardedInterstitialAds(const std::string& placement = "default");
    void showRewardedInterstitialAds(RewardHandler callback,
                                     const std::string& placement = "default");

    void loginGoogleGame(EventHandler callback);
    void unlockGoogleGameAchievement(const std::string& id);
    void submitScoreToGoogleGame(const std::string& leaderboardId, double score);

    void getItemsDetailWithGoogleBilling(const std::vector<std::string>& productIds,
                                         EventHandler callback);
    void purchaseWithGoogleBilling(const std::string& productId, EventHandler callback);

    void requestNotificationPermission();
    void addNotificationTask(const NotificationTask& task);
    void removeNotificationTask(const std::string& id);

    void contactCS(const std::vector<ContactField>& fields);
    void shareMessage(const std::string& title, const std::string& message,
                      const std::string& imagePath, EventHandler callback = {});
    void reviewApp();

private:
    /// True when there is a plug-in, which has then been started.
    bool start();
    std::optional<double> receive(const PluginEvent& event);

    /// Has the next event `name` end a call. Without a plug-in, ends it at once with `fallback`
    /// and returns false.
    bool await(const std::string& name, EventHandler callback, const PluginEvent& fallback = {});
    void awaitReward(RewardHandler callback);
    void simulateAd(const std::string& toast, RewardHandler callback);

    const Context& context_;
    NativePlugin* plugin_;
    bool isInit_ = false;
    bool hasPlayedGame_ = false;
    /// Runs while a simulated ad plays, and for a second more.
    Disposable simulatedAdPause_;
    std::map<std::string, std::function<double()>> queries_;
    EventManager<const PluginEvent&> events_;
    CompositeDisposable waits_;
};

}  // namespace brivo
