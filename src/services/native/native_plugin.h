#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"

namespace brivo {

struct ItemDetail {
    std::string productId;
    /// As the store words it for this player.
    std::string price;
};

/// What the plug-in reports or asks. Each name fills only the fields that belong to it.
struct PluginEvent {
    std::string name;
    bool result = false;

    std::string playerID;
    std::string playerName;
    std::string playerAvatarURL;

    std::vector<ItemDetail> itemsDetail;
    std::string productId;
    std::string orderId;

    /// The diamonds of "onAddCoin".
    double coin = 0;
};

struct NotificationTask {
    std::string id;
    std::string icon;
    std::string title;
    std::string message;
    std::int64_t delaySeconds = 0;
    /// 0 for a notification that comes once.
    std::int64_t repeatSeconds = 0;
};

struct ContactField {
    std::string key;
    std::string value;
};

/// The native services of a phone: ads, the store, notifications, sharing, the game service.
/// A desktop has none. The game reaches it only through NimbraSdk.
class NativePlugin {
public:
    /// Takes every event on the game's own thread, and returns the answer to a query.
    using Listener = std::function<std::optional<double>(const PluginEvent&)>;

    virtual ~NativePlugin() = default;

    virtual void init(const Config::Sdk& settings, Listener listener) = 0;
    virtual void setUid(const std::string& uid) = 0;
    virtual std::string getDeviceId() = 0;
    virtual void logEvent(const std::string& name, const std::string& value) = 0;

    virtual void showOfferWall() = 0;
    virtual bool hasRewardedAds(const std::string& placement) = 0;
    virtual void showRewardedAds(const std::string& placement) = 0;
    virtual bool hasRewardedInterstitialAds(const std::string& placement) = 0;
    virtual void showRewardedInterstitialAds(const std::string& placement) = 0;

    virtual void loginGoogleGame() = 0;
    virtual void unlockGoogleGameAchievement(const std::string& id) = 0;
    virtual void submitScoreToGoogleGame(const std::string& leaderboardId, double score) = 0;

    virtual void getItemsDetailWithGoogleBilling(const std::vector<std::string>& productIds) = 0;
    virtual void purchaseWithGoogleBilling(const std::string& productId) = 0;

    virtual void requestNotificationPermission() = 0;
    virtual void addNotificationTask(const NotificationTask& task) = 0;
    virtual void removeNotificationTask(const std::string& id) = 0;

    virtual void contactCS(const std::vector<ContactField>& fields) = 0;
    virtual void shareMessage(const std::string& title, const std::string& message,
                              const std::string& imagePath) = 0;
    virtual void reviewApp() = 0;
};

}  // namespace brivo
