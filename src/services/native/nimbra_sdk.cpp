/*
 * Forwards calls to the plug-in, starting it on first need, and routes what it reports back to the
 * callers. An operation with an answer first subscribes to the event that ends it and then calls
 * the plug-in; the event arrives through receive, which answers queries and emits the rest.
 * Without a plug-in, start is false and each operation takes its own substitute path or does
 * nothing.
 */
#include "services/native/nimbra_sdk.h"

#include <utility>

#include "core/console.h"
#include "ui/context.h"

namespace brivo {
namespace {

constexpr auto AD_REWARD = "onRewardedAdsReward";
constexpr auto AD_FINISHED = "onRewardedAdsFinished";

}  // namespace

void NimbraSdk::init() {
    // Without a plug-in the flag stays false, which is what start reports. With one, it is set
    // before the plug-in's own init, so a call made from an event during that init does not start
    // it again.
    if (!plugin_ || std::exchange(isInit_, true)) return;
    plugin_->init(context_.config.sdk, [this](const PluginEvent& event) { return receive(event); });
}

void NimbraSdk::registerQuery(const std::string& name, std::function<double()> answer) {
    queries_[name] = std::move(answer);
}

Disposable NimbraSdk::listen(const std::string& name, EventHandler handler) {
    return events_.listen(name, std::move(handler));
}

void NimbraSdk::setUid(const std::string& uid) {
    // Tests the flag and not start(), so passing a uid never starts the plug-in by itself.
    if (isInit_) plugin_->setUid(uid);
}

std::string NimbraSdk::getDeviceId() {
    return start() ? plugin_->getDeviceId() : context_.config.deviceId;
}

void NimbraSdk::logEvent(const std::string& name, const std::string& value) {
    if (start()) return plugin_->logEvent(name, value);
    print_f("reporting event: " + name + " " + value);
}

void NimbraSdk::showOfferWall() {
    if (start()) return plugin_->showOfferWall();
    context_.overlay.showMessage("網路連線有問題，請稍後再試");
}

bool NimbraSdk::hasRewardedAds(const std::string& placement) {
    // Without a plug-in, an ad is ready unless the pause after the last simulated one is still
    // running.
    return start() ? plugin_->hasRewardedAds(placement) : simulatedAdPause_.isDisposed();
}

void NimbraSdk::showRewardedAds(RewardHandler callback, const std::string& placement) {
    if (!start()) return simulateAd("Rewarded Ads is playing...", std::move(callback));
    // Subscribed before the ad is shown, so even events raised during the call are caught.
    awaitReward(std::move(callback));
    plugin_->showRewardedAds(placement);
}

bool NimbraSdk::hasRewardedInterstitialAds(const std::string& placement) {
    return !start() || plugin_->hasRewardedInterstitialAds(placement);
}

void NimbraSdk::showRewardedInterstitialAds(RewardHandler callback, const std::string& placement) {
    if (!start()) return simulateAd("Rewarded Interstitial Ads is playing...", std::move(callback));
    awaitReward(std::move(callback));
    plugin_->showRewardedInterstitialAds(placement);
}

void NimbraSdk::loginGoogleGame(EventHandler callback) {
    if (await("onLoginGoogleGame", std::move(callback))) plugin_->loginGoogleGame();
}

void NimbraSdk::unlockGoogleGameAchievement(const std::string& id) {
    if (start()) plugin_->unlockGoogleGameAchievement(id);
}

void NimbraSdk::submitScoreToGoogleGame(const std::string& leaderboardId, double score) {
    if (start()) plugin_->submitScoreToGoogleGame(leaderboardId, score);
}

void NimbraSdk::getItemsDetailWithGoogleBilling(const std::vector<std::string>& productIds,
                                                EventHandler callback) {
    // Stands in for the store's answer when there is no plug-in. The second row matches a package
    // of the catalogue by its Android id, so that one gets a price there.
    const PluginEvent samples{
        .itemsDetail = {{"com.velnor.brivo.app.products.removead", "HKD 1519.20"},
                        {"com.velnor.brivo.app.products.diamond.pouch", "HKD 2020.20"}}};
    if (await("onGetItemsDetail", std::move(callback), samples)) {
        plugin_->getItemsDetailWithGoogleBilling(productIds);
    }
}

void NimbraSdk::purchaseWithGoogleBilling(const std::string& productId, EventHandler callback) {
    if (await("onPurchase", std::move(callback))) plugin_->purchaseWithGoogleBilling(productId);
}

void NimbraSdk::requestNotificationPermission() {
    if (start()) plugin_->requestNotificationPermission();
}

void NimbraSdk::addNotificationTask(const NotificationTask& task) {
    if (start()) plugin_->addNotificationTask(task);
}

void NimbraSdk::removeNotificationTask(const std::string& id) {
    if (start()) plugin_->removeNotificationTask(id);
}

void NimbraSdk::contactCS(const std::vector<ContactField>& fields) {
    if (start()) plugin_->contactCS(fields);
}

void NimbraSdk::shareMessage(const std::string& title, const std::string& message,
                             const std::string& imagePath, EventHandler callback) {
    // Without a plug-in, the callback has already been given an empty event, with `result` false,
    // before the popup opens.
    if (await("onShare", std::move(callback))) {
        return plugin_->shareMessage(title, message, imagePath);
    }
    // The system's own popup shares it, which tells nothing of what the player then did.
    context_.device.showSharePopup(message, imagePath);
}

void NimbraSdk::reviewApp() {
    if (start()) plugin_->reviewApp();
}

bool NimbraSdk::start() {
    init();
    return isInit_;
}

std::optional<double> NimbraSdk::receive(const PluginEvent& event) {
    // A name registered as a query goes to its answer alone; listeners to the same name do not
    // hear of it.
    if (const auto query = queries_.find(event.name); query != queries_.end()) {
        return query->second();
    }
    events_.emit(event.name, event);
    return std::nullopt;
}

// The return value tells the caller whether to go on and call the plug-in. Events are matched by
// name only, so two calls waiting for the same name are both ended by the next such event.
bool NimbraSdk::await(const std::string& name, EventHandler callback, const PluginEvent& fallback) {
    // With nobody to tell, nothing is subscribed, but the operation still goes ahead if there is a
    // plug-in.
    if (!callback) return start();
    if (!start()) {
        callback(fallback);
        return false;
    }
    // Kept here and not by the caller, so the answer still arrives after the asking screen has
    // gone.
    events_.once(name, std::move(callback)).addTo(waits_);
    return true;
}

// Joins two events into one outcome: a reward and then the finish gives true, a finish alone gives
// false. The reward must therefore be reported before the finish to count.
void NimbraSdk::awaitReward(RewardHandler callback) {
    // A subscription for one event is spent once that event has come, which is all there is to
    // know.
    const auto reward = std::make_shared<Disposable>(events_.once(AD_REWARD, [](const auto&) {}));
    const auto finish = [reward, callback = std::move(callback)](const PluginEvent&) {
        // Must be read before the next line, after which it would be true in any case. Disposing
        // drops an unused subscription, so it does not linger into the next ad.
        const bool rewarded = reward->isDisposed();
        reward->dispose();
        if (callback) callback(rewarded);
    };
    events_.once(AD_FINISHED, finish).addTo(waits_);
}

// Nothing covers the screen meanwhile, so another may begin: each has its own end.
void NimbraSdk::simulateAd(const std::string& toast, RewardHandler callback) {
    context_.overlay.showMessage(toast);
    // The pause lasts 2s but the reward comes after 1s, so hasRewardedAds is still false when the
    // callback runs.
    simulatedAdPause_ = context_.scheduler.after(2s, [] {});
    if (callback) context_.scheduler.after(1s, [callback] { callback(true); }).addTo(waits_);
}

}  // namespace brivo
