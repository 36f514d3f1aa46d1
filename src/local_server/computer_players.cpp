#include "local_server/computer_players.h"

#include <algorithm>
#include <cmath>

namespace brivo {
namespace {

// About two to a stage, so that there is always someone to overtake next.
const ComputerPlayer PLAYERS[] = {
    {"100001", "春嬌姨", "TW", 3, 41'800, 180},
    {"100002", "小籠包", "TW", 1, 12'600, 300},
    {"100003", "阿明", "MY", 2, 23'400, 280},
    {"100004", "珍珠奶茶", "TW", 5, 76'200, 260},
    {"100005", "菠蘿油", "HK", 8, 158'000, 240},
    {"100006", "海底撈月", "SG", 6, 342'000, 230},
    {"100007", "夜市阿伯", "TW", 11, 785'000, 220},
    {"100008", "Momo", "JP", 14, 1'960'000, 210},
    {"100009", "槓上開花", "MO", 22, 5'430'000, 200},
    {"100010", "九龍十三姨", "HK", 18, 18'700'000, 190},
    {"100011", "Uncle Lin", "US", 31, 86'500'000, 170},
    {"100012", "竹林老仙", "TW", 45, 642'000'000, 150},
};

}  // namespace

int ComputerPlayer::level(std::int64_t handsPlayed) const {
    return firstLevel + static_cast<int>(std::sqrt(static_cast<double>(handsPlayed)) / 2);
}

// A hundredth more with each hand, and runs of good and bad luck at a pace of its own.
ExpValue ComputerPlayer::coins(std::int64_t handsPlayed) const {
    const auto hands = static_cast<double>(handsPlayed);
    const double luck = 0.2 * std::sin(hands * static_cast<double>(secondsPerWin) / 500);
    return std::round(firstCoins * (1 + hands / 100 + luck) / 100) * 100;
}

std::span<const ComputerPlayer> computerPlayers() {
    return PLAYERS;
}

const ComputerPlayer* findComputerPlayer(const std::string& uid) {
    const auto* found = std::ranges::find(PLAYERS, uid, &ComputerPlayer::uid);
    return found == std::end(PLAYERS) ? nullptr : found;
}

}  // namespace brivo
