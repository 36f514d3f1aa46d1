/*
 * Schedules notifications when the app is suspended or exits, and withdraws them when it resumes.
 * Times come from the player record and the running upgrades, and the ids are fixed, so what one
 * step adds another can remove by name.
 */
#include "services/native/reminders.h"

#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"
#include "services/village/building_cache.h"
#include "ui/context.h"

namespace brivo {
namespace {

constexpr auto VAULT = "treasurebox";
constexpr auto SIGN_IN = "signin";
constexpr int SIGN_IN_HOUR = 19;

std::string upgradeId(int position) {
    return "building_upgrade_" + std::to_string(position);
}

}  // namespace

Reminders::Reminders(const Context& context, NimbraSdk& nimbrasdk, const MjPlayerInfo& player,
                     const BuildingCache& buildings)
    : context_(context), nimbrasdk_(nimbrasdk), player_(player), buildings_(buildings) {
    context.device.onSuspend.listen([this] { scheduleAll(); }).addTo(subscriptions_);
    context.device.onExit.listen([this] { scheduleAll(); }).addTo(subscriptions_);
    context.device.onResume.listen([this] { removeAll(); }).addTo(subscriptions_);
}

void Reminders::removeDaily() {
    nimbrasdk_.removeNotificationTask(VAULT);
    nimbrasdk_.removeNotificationTask(SIGN_IN);
}

void Reminders::scheduleAll() {
    // Before the record is loaded, its bonus and sign-in times cannot be relied on.
    if (!player_.isLoaded()) return;
    const EpochSeconds now = context_.scheduler.now();
    if (player_.getNextBonusTime() > now) {
        schedule(VAULT, "寶箱已經準備好了，要現在立即開啟嗎？", player_.getNextBonusTime());
    }
    schedule(SIGN_IN, "你今天還沒簽到喔，立即點擊這裡簽到並獲取金幣！", nextSignInReminder(), DAY);

    int position = 0;
    for (const RunningUpgrade& upgrade : buildings_.getUpgradingBuildings()) {
        // The number advances even for an upgrade that is already done, so an id follows the place
        // in the list.
        const std::string id = upgradeId(++position);
        if (upgrade.time > now) schedule(id, "你的建築已經升級好了，請立即來完成！", upgrade.time);
    }
}

void Reminders::removeAll() {
    removeDaily();
    // These numbers must match those that scheduleAll gives out, which start at 1.
    for (const int position : {1, 2}) nimbrasdk_.removeNotificationTask(upgradeId(position));
}

EpochSeconds Reminders::nextSignInReminder() const {
    const EpochSeconds now = context_.scheduler.now();
    const EpochSeconds evening = atLocalHour(now, SIGN_IN_HOUR);
    // Today's 19:00 is put off by a day if it has passed or comes before the next sign-in opens.
    // At 20:00 the result is tomorrow at 19:00; at 10:00 with sign-in already open, today at
    // 19:00.
    return evening < std::max(now, player_.getNextSignTime()) ? evening + DAY : evening;
}

void Reminders::schedule(const std::string& id, const std::string& message, EpochSeconds time,
                         std::int64_t repeatSeconds) {
    // The task takes a delay, not a moment: a time 600 seconds ahead is passed as 600.
    nimbrasdk_.addNotificationTask({id, "ic_launcher", context_.config.appName, message,
                                    time - context_.scheduler.now(), repeatSeconds});
}

}  // namespace brivo
