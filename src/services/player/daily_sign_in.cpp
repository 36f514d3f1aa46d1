/*
 * Fetches the day of the sign-in cycle from the server, signs it there and pays its reward into
 * the player record. rewards() builds the list to show, and the caller hands that list back to
 * sign(). The answer names the day, whose reward then goes through credit().
 */
#include "services/player/daily_sign_in.h"

#include "core/scheduler.h"
#include "core/stake_level.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"

namespace brivo {
namespace {

std::optional<int> todayIn(const Json& answer) {
    return answer["today_day"].integer(1, DailySignIn::DAYS);
}

}  // namespace

DailySignIn::Rewards DailySignIn::rewards() const {
    Rewards rewards;
    // Day 1 pays 5 gems, days 2 to 6 the least coins of the current stage, day 7 100 gems.
    rewards.fill({stakeLevel(player_.getCurrentGameLevel()).scoreBound.min});
    rewards.front() = {5, SignInReward::Type::Gem};
    rewards.back() = {100, SignInReward::Type::Gem};
    return rewards;
}

void DailySignIn::fetchToday(std::function<void(int, bool)> onAnswer) {
    api_.request("sign_info", Json::object(), [onAnswer](const Json& answer) {
        const auto day = todayIn(answer);
        const auto signedUpTo = answer["sign_up_to"].integer();
        // With day 3 and sign_up_to 3 today is signed; with sign_up_to 2 it is still open.
        if (day && signedUpTo) onAnswer(*day, *day <= *signedUpTo);
    });
}

void DailySignIn::sign(const Rewards& shown, std::function<void(int, const SignInReward&)> onPaid) {
    api_.request("sign_sign", Json::object(), [=, this](const Json& answer) {
        const auto day = todayIn(answer);
        if (!day) return;
        if (const auto wait = answer["next_sign"].integer()) {
            player_.setNextSignTime(scheduler_.now() + *wait);
        }
        // Days start at 1, so day 7 reads index 6.
        const SignInReward& reward = shown[*day - 1];
        credit(reward);
        onPaid(*day, reward);
    });
}

void DailySignIn::credit(const SignInReward& reward) {
    if (reward.type == SignInReward::Type::Coin) {
        player_.recharge(reward.amount);
    } else {
        player_.addDiamond(static_cast<std::int64_t>(reward.amount.tonumber()));
    }
    // The day cannot be signed a second time, so its reward must not wait in memory.
    player_.flush();
}

}  // namespace brivo
