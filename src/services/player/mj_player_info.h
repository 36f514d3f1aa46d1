#pragma once

#include "core/event.h"
#include "services/player/counter.h"
#include "services/player/limits.h"
#include "services/player/player_record.h"
#include "services/player/record_file.h"
#include "services/player/record_upload.h"

namespace brivo {

class Api;
class GameNetwork;
struct Context;

/// `size` is "s" or "m".
inline std::string getCoinIconPath(const std::string& size = "m") {
    return "img/icon/coin/" + size + ".png";
}

/// The player record, which is the one shared state of the game. Every setter saves.
class MjPlayerInfo {
public:
    MjPlayerInfo(const Context& context, Api& api, GameNetwork& gameNetwork);

    /// Emitted by every save, along with the engine-wide "info_changed".
    Event<> onChange;
    /// Emitted when another record has taken the place of the one before.
    Event<> onInstall;

    // The record as a whole: mj_player_info.cpp

    /// Until then the record reads as a new player's, and nothing is written.
    bool isLoaded() const { return isLoaded_; }
    const PlayerRecord& getData() const { return record_; }
    PlayerRecord defaultData() const;

    /// Reads the file, unless a record is already held.
    void loadFile();
    /// The file of another account is set aside, never overwritten.
    void setData(PlayerRecord record);
    void setDefaultData() { setData(defaultData()); }
    /// Starts anew after the server has rejected the account.
    void clearData();
    /// True when the record holds changes that the server has not confirmed.
    bool isAheadOfServer() const { return file_.isAheadOfServer(); }
    /// Ends the login: applies the settings, and from now on keeps the server's copy up to date.
    void beginSession();

    /// Announces a change at once, and writes it when 100 ms have passed without another.
    void save();
    /// False when the record could not be put on disk.
    bool saveImmediately();
    /// Writes now what is still waiting to be written.
    void flush();

    // Coins and diamonds: player_wealth.cpp

    ExpValue getMoney() const { return info().money; }
    void setMoney(const ExpValue& amount);
    void addMoney(const ExpValue& amount) { setMoney(getMoney() + amount); }
    /// Adds coins and counts them as gained.
    void recharge(const ExpValue& amount);
    /// Tells the player when the coins are short.
    bool useMoney(const ExpValue& amount);

    std::int64_t getDiamond() const { return info().diamond; }
    void setDiamond(std::int64_t amount);
    /// Adds diamonds and counts them as gained.
    void addDiamond(std::int64_t amount);
    bool useDiamond(std::int64_t amount);
    /// Diamonds that were used for something that has no ticket and is not confirmed yet. They are
    /// saved as if they were still there, so that no stop in between can cost them.
    void setUnconfirmedDiamonds(std::int64_t amount) { set(unconfirmedDiamonds_, amount); }

    /// The highest stage that the coins qualify for, and at least the first.
    int getCurrentGameLevel() const;
    std::optional<int> getPreviousGameLevel() const;
    std::optional<int> getNextGameLevel() const;

    bool canFirstPurchase() const { return info().firstPurchaseTime == 0; }
    bool canEverydayPurchase() const;
    EpochSeconds getLastPurchaseTime() const { return info().lastPurchaseTime; }
    void setFirstPurchase() { set(record_.info.firstPurchaseTime, now()); }
    void setLastPurchaseTime() { set(record_.info.lastPurchaseTime, now()); }
    void setLastPurchaseProductId(std::int64_t id) { set(record_.info.lastPurchaseProductId, id); }

    // Experience, counters and history: player_progress.cpp

    int getLevel() const { return info().level; }
    std::int64_t getExp() const { return info().exp.value_or(0); }
    void setExp(double exp);
    void addExp(double gain) { setExp(static_cast<double>(getExp()) + gain); }

    ExpValue getPlayerAchievement(Counter counter) const;
    void setPlayerAchievement(Counter counter, const ExpValue& value);
    ExpValue getPlayerDailyMission(Counter counter);
    void setPlayerDailyMission(Counter counter, const ExpValue& value);
    /// Raises both the all-time and the daily counter.
    void count(Counter counter, const ExpValue& amount = 1);

    std::int64_t getPlayCount() const { return info().playCount; }
    void setPlayCount(std::int64_t hands);
    /// The hands finished since the game was started.
    int getSessionPlayCount() const { return sessionPlayCount_; }

    /// Books one finished hand and reports it to the server. The coins are the table's to move.
    void updatePlayerExtraData(const ExpValue& gain, bool isChuck, bool isRemainDealer,
                               double expGain);
    /// Counts a self-drawn win among the patterns of a hand that the player has won.
    void setPlayerRecord(const std::vector<std::string>& patterns);

    /// Oldest first.
    const std::vector<HistoryEntry>& getBattleLogs() const { return record_.history; }
    /// Without an entry, a drawn hand. It is written by the save of updatePlayerExtraData().
    void insertHistoryData(std::optional<HistoryEntry> entry = {});

    // Settings: player_settings.cpp

    Millis getPlayerSpeed() const;
    void setPlayerSpeed(Millis speed);
    double getPlayerMusic() const;
    void setPlayerMusic(double volume);
    double getEffectVolume() const;
    void setEffectVolume(double volume);

    // Plain fields

    const std::optional<std::string>& getToken() const { return record_.token; }
    void setToken(std::optional<std::string> token);
    const std::string& getName() const { return info().name; }
    void setName(const std::string& name) { set(record_.info.name, name); }
    bool getPlayerHasSetName() const { return record_.setting.hasSetName; }
    void setPlayerHasSetName(bool hasSetName) { set(record_.setting.hasSetName, hasSetName); }
    std::string getUserId() const { return info().userId.value_or(""); }
    void setUserId(const std::string& id) { set(record_.info.userId, id); }
    std::string getPlayerId() const { return info().playerId.value_or(""); }
    void setPlayerId(const std::string& id) { set(record_.info.playerId, id); }

    EpochSeconds getNextSignTime() const { return info().nextSignTime; }
    void setNextSignTime(EpochSeconds time) { set(record_.info.nextSignTime, time); }
    EpochSeconds getNextBonusTime() const { return info().nextBonusTime; }
    void setNextBonusTime(EpochSeconds time) { set(record_.info.nextBonusTime, time); }
    std::int64_t getPendingAllianceRequest() const { return info().pendingAllianceRequest; }
    void setPendingAllianceRequest(std::int64_t n) { set(record_.info.pendingAllianceRequest, n); }
    bool getInitialFundRewarded() const { return info().initialFundRewarded; }
    void setInitialFundRewarded(bool settled) { set(record_.info.initialFundRewarded, settled); }
    bool getRequestedNotificationPermission() const {
        return info().requestedNotificationPermission;
    }
    void setRequestedNotificationPermission() {
        set(record_.info.requestedNotificationPermission, true);
    }

    bool isReviewed() const { return info().lastReview > 0; }
    void reviewed() { set(record_.info.lastReview, now()); }
    EpochSeconds getLastAskForReview() const { return info().lastAskForReview; }
    void askedForReview() { set(record_.info.lastAskForReview, now()); }

    /// Oldest first.
    std::vector<OperationTicket> getTickets() const;
    void updateTickets(const std::vector<OperationTicket>& tickets);
    void updateBuildingCache(const Buildings& cache) { set(record_.info.buildingCache, cache); }

private:
    template <typename Field, typename Value>
    void set(Field& field, const Value& value) {
        field = value;
        save();
    }

    const InfoSection& info() const { return record_.info; }
    EpochSeconds now() const;
    PlayerRecord recordToSave() const;
    Json serverCopy(const std::string& text, std::int64_t diamonds) const;
    void applySettings();
    void calLevel();
    void checkDailyData();
    void played();

    const Context& context_;
    Api& api_;
    GameNetwork& gameNetwork_;
    PlayerRecord record_;
    RecordFile file_;
    RecordUpload upload_;
    bool isLoaded_ = false;
    bool isOnDisk_ = true;
    int sessionPlayCount_ = 0;
    std::int64_t unconfirmedDiamonds_ = 0;
    Disposable saveTimer_;
    CompositeDisposable subscriptions_;
};

}  // namespace brivo
