/*
 * Holds the player record and carries its changes to the disk and the server. Setters change the
 * record and call save(), which tells listeners at once and delays the writing; saveImmediately()
 * then encodes the record once for both the file and the upload. Nothing is written until
 * setData() has installed a record, and beginSession() opens the upload.
 */
#include "services/player/mj_player_info.h"

#include <algorithm>

#include "services/native/game_network.h"
#include "services/player/record_format.h"
#include "services/server/api.h"
#include "ui/context.h"

namespace brivo {
namespace {

constexpr Millis SAVE_DELAY = 100ms;

}  // namespace

// record_ is built by defaultData(), which reads context_, so context_ must stay declared before
// it.
MjPlayerInfo::MjPlayerInfo(const Context& context, Api& api, GameNetwork& gameNetwork)
    : context_(context),
      api_(api),
      gameNetwork_(gameNetwork),
      record_(defaultData()),
      file_(context.files, context.scheduler),
      upload_(api, [this] { file_.markUploaded(); }) {
    // The save timer may not get to run once the game is suspended or closed.
    context.device.onSuspend.listen([this] { flush(); }).addTo(subscriptions_);
    context.device.onExit.listen([this] { flush(); }).addTo(subscriptions_);
}

PlayerRecord MjPlayerInfo::defaultData() const {
    return newRecord(context_.globals.MY_BEGIN_SCORE, context_.config.versionCode, now());
}

void MjPlayerInfo::loadFile() {
    if (!isLoaded_) setData(file_.load(defaultData()).value_or(defaultData()));
}

void MjPlayerInfo::setData(PlayerRecord record) {
    if (record_.isRegistered() && !record_.isSameAccount(record)) {
        // Brings the file up to the latest changes before it is set aside for the other account.
        file_.write(encodeRecord(record_));
        file_.setAside("replaced");
    }
    record_ = std::move(record);
    isLoaded_ = true;
    setToken(record_.token);
    // Comes last, so that listeners find the new record and its token in place.
    onInstall.emit();
}

void MjPlayerInfo::clearData() {
    // Closed first, so that the save of the fresh record is not uploaded.
    upload_.close();
    setDefaultData();
}

void MjPlayerInfo::beginSession() {
    record_.setting.version = context_.config.versionCode;
    record_.info.rechargeTime = atLocalHour(now(), 0);
    applySettings();
    upload_.open();
    save();
}

void MjPlayerInfo::save() {
    isOnDisk_ = false;
    // Each call restarts the delay: changes at 0, 60 and 120 ms give one write at 220 ms.
    saveTimer_ = context_.scheduler.after(SAVE_DELAY, [this] { saveImmediately(); });
    context_.events.info_changed.emit();
    onChange.emit();
}

bool MjPlayerInfo::saveImmediately() {
    saveTimer_.dispose();
    if (!isLoaded_) return false;
    const PlayerRecord record = recordToSave();
    const std::string text = encodeRecord(record);
    // After a failed write this stays false, and the next flush() tries again.
    isOnDisk_ = file_.write(text);
    if (record_.token) upload_.send(serverCopy(text, record.info.diamond));
    gameNetwork_.submitLeaderboard(getMoney().tonumber());
    gameNetwork_.unlockAchievement(getPlayCount());
    return isOnDisk_;
}

void MjPlayerInfo::setToken(std::optional<std::string> token) {
    api_.setToken(token);
    set(record_.token, token);
}

std::vector<OperationTicket> MjPlayerInfo::getTickets() const {
    return info().tickets.value_or(std::vector<OperationTicket>{});
}

void MjPlayerInfo::updateTickets(const std::vector<OperationTicket>& tickets) {
    set(record_.info.tickets, tickets);
}

EpochSeconds MjPlayerInfo::now() const {
    return context_.scheduler.now();
}

void MjPlayerInfo::flush() {
    if (!isOnDisk_) saveImmediately();
}

PlayerRecord MjPlayerInfo::recordToSave() const {
    PlayerRecord record = record_;
    // With 30 diamonds left and 20 unconfirmed, 50 are saved while the game goes on showing 30.
    record.info.diamond = std::min(getDiamond() + unconfirmedDiamonds_, LARGEST_INTEGER);
    return record;
}

// `diamonds` is the saved amount, so that it agrees with the one inside `text`.
Json MjPlayerInfo::serverCopy(const std::string& text, std::int64_t diamonds) const {
    return Json::object({{"name", getName()},
                         {"money_value", getMoney().value()},
                         {"money_exp", getMoney().exp()},
                         {"diamond", diamonds},
                         {"data", text},
                         {"play_count", getPlayCount()},
                         {"win_count", getPlayerAchievement(Counter::WinCount).tonumber()},
                         {"exp", getExp()},
                         {"level", getLevel()}});
}

}  // namespace brivo
