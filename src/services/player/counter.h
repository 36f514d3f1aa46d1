#pragma once

#include <array>
#include <string>

namespace brivo {

/// What the record counts, once for all time and once for the day.
enum class Counter {
    PlayCount,
    WinCount,
    LoseCount,
    SuccessInviteCount,
    SendInviteCount,
    GetCoinCount,
    GetDiamondCount,
    OwnDrawCount,
    ChuckCount,
    RemainDealerCount,
    ShareCount,
};

inline std::string counterId(Counter counter) {
    constexpr std::array IDS{"play_count",           "win_count",         "lose_count",
                             "success_invite_count", "send_invite_count", "get_coin_count",
                             "get_diamond_count",    "own_draw_count",    "chuck_count",
                             "remain_dealer_count",  "share_count"};
    return IDS[static_cast<std::size_t>(counter)];
}

}  // namespace brivo
