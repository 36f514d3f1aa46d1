#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/exp_value.h"
#include "core/time.h"
#include "services/json/json.h"
#include "services/village/buildings.h"

// The player record. Each `stored` is the object that a part was read from: its reserved fields,
// and those of other versions of the game, are written back as they came.

namespace brivo {

/// One hand of the battle history.
struct HistoryEntry {
    bool isTied = false;
    /// The player's gain or loss. Zero for a drawn hand.
    ExpValue money;
    EpochSeconds time = 0;
    std::string winnerName;
    /// Who discarded the winning tile. Empty for a self-drawn win.
    std::string loserName;
    /// The key of the stage, such as "level_3".
    std::string level;
    Json stored;
};

/// A paid operation that the server has not confirmed yet.
struct OperationTicket {
    std::string id;
    std::string system;
    std::string action;
    /// What the player paid, if anything.
    std::optional<double> data;
    Json stored;
};

using Counters = std::map<std::string, ExpValue>;

struct InfoSection {
    std::string name = "Player";
    std::optional<std::string> userId;
    /// The game service's id that is bound to this account.
    std::optional<std::string> playerId;

    ExpValue money;
    std::int64_t diamond = 0;
    int level = 1;
    std::optional<std::int64_t> exp;
    std::int64_t playCount = 0;

    Counters achievement;
    Counters dailyMission;
    Json dailyMissionStar = Json::object();
    /// The day of the daily counters, as YYYYMMDD.
    std::optional<std::int64_t> lastDate = 0;

    EpochSeconds rechargeTime = 0;
    EpochSeconds firstPurchaseTime = 0;
    EpochSeconds lastPurchaseTime = 0;
    std::int64_t lastPurchaseProductId = 0;
    EpochSeconds nextSignTime = 0;
    EpochSeconds nextBonusTime = 0;
    EpochSeconds lastAskForReview = 0;
    EpochSeconds lastReview = 0;
    std::int64_t pendingAllianceRequest = 0;
    bool initialFundRewarded = false;
    bool requestedNotificationPermission = false;

    std::optional<std::vector<OperationTicket>> tickets;
    std::optional<Buildings> buildingCache;
};

struct SettingSection {
    double music = 1;
    double effect = 1;
    bool hasSetName = false;
    std::optional<Millis> speed;
    std::optional<std::string> version;
};

struct PlayerRecord {
    static constexpr std::size_t HISTORY_LENGTH = 20;

    std::optional<std::string> token;
    InfoSection info;
    /// Oldest first.
    std::vector<HistoryEntry> history;
    SettingSection setting;
    Json stored;

    bool isRegistered() const { return token && !token->empty(); }

    bool isSameAccount(const PlayerRecord& other) const {
        const bool hasUserId = info.userId && !info.userId->empty();
        return (hasUserId && info.userId == other.info.userId) ||
               (isRegistered() && token == other.token);
    }
};

}  // namespace brivo
