#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/json/json.h"

// What the server says about the alliance. Each read... gives nothing for a malformed answer.

namespace brivo {

/// Another player: one who asks, one who is recommended, or an ally.
struct PlayerProfile {
    std::string uid;
    std::string name;
    std::string level;
};

struct Friendship {
    double value = 0;
    /// The price of the next step.
    double upgradeDiamond = 0;
};

struct Ally {
    PlayerProfile profile;
    Friendship friendship;
    double coinContribution = 0;
    double gemContribution = 0;
};

struct AllianceInfo {
    std::vector<PlayerProfile> requests;
    std::vector<Ally> allies;
    /// Some entry of the two lists was malformed and has been left out.
    bool hasBadEntry = false;
    double maxFriendship = 0;

    double vaultCoins = 0;
    double vaultCapacity = 0;
    std::int64_t secondsToCollect = 0;
};

std::optional<PlayerProfile> readProfile(const Json& entry);
std::optional<Friendship> readFriendship(const Json& entry);
std::optional<AllianceInfo> readAllianceInfo(const Json& answer);

}  // namespace brivo
