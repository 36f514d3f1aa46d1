#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/exp_value.h"

namespace brivo {

/// An account that the server runs itself. It advances with the hands that the player plays, so
/// the leaderboard moves during an evening but nobody runs away during a week's absence.
struct ComputerPlayer {
    std::string uid;
    std::string name;
    std::string country;
    int firstLevel;
    double firstCoins;
    /// How often it wins a hand, for its ally's vault.
    std::int64_t secondsPerWin;

    int level(std::int64_t handsPlayed) const;
    ExpValue coins(std::int64_t handsPlayed) const;
};

/// The first of them asks every new player to be its ally.
std::span<const ComputerPlayer> computerPlayers();

/// Null when there is none with this uid.
const ComputerPlayer* findComputerPlayer(const std::string& uid);

}  // namespace brivo
