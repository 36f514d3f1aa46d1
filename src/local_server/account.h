#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/exp_value.h"
#include "core/time.h"

namespace brivo {

/// All that the server knows of one player.
struct Account {
    struct SignIn {
        /// The day of the cycle that was signed last, and the midnight after it.
        int day = 0;
        EpochSeconds nextAt = 0;
    };

    struct Village {
        /// By building key. A building that is not listed is at level 1.
        std::map<std::string, int> levels;
        /// When each upgrade ends. It stays listed until the player completes it.
        std::map<std::string, EpochSeconds> upgrades;
    };

    struct Ally {
        EpochSeconds since = 0;
        int friendship = 0;
        double coinsGiven = 0;
        double gemsGiven = 0;
    };

    /// All by the computer player's uid.
    struct Alliance {
        std::map<std::string, Ally> allies;
        /// Those who have asked the player.
        std::set<std::string> requests;
        /// Those whom the player has asked, and when each will accept.
        std::map<std::string, EpochSeconds> invitations;
    };

    struct Vault {
        double coins = 0;
        double gems = 0;
        EpochSeconds filledUntil = 0;
        EpochSeconds opensAt = 0;
    };

    /// The row in the store; 0 until it is first saved.
    std::int64_t id = 0;
    std::string token;
    /// The player record as the client last sent it. Empty before the first one.
    std::string record;

    std::string uid;
    std::string name;
    ExpValue money;
    int level = 1;
    std::int64_t handsPlayed = 0;

    SignIn signIn;
    Village village;
    Alliance alliance;
    Vault vault;
};

}  // namespace brivo
