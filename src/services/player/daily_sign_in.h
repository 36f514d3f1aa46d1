#pragma once

#include <array>
#include <functional>

#include "core/exp_value.h"

namespace brivo {

class Api;
class MjPlayerInfo;
class Scheduler;

struct SignInReward {
    enum class Type { Coin, Gem };

    ExpValue amount;
    Type type = Type::Coin;
};

/// The seven-day cycle of rewards. The server decides which day it is; the reward is paid here.
class DailySignIn {
public:
    static constexpr int DAYS = 7;
    /// The first day's comes first.
    using Rewards = std::array<SignInReward, DAYS>;

    DailySignIn(Scheduler& scheduler, Api& api, MjPlayerInfo& player)
        : scheduler_(scheduler), api_(api), player_(player) {}

    /// The coins among them follow the player's stage.
    Rewards rewards() const;

    /// Days count from 1. Neither request calls back after an error or with a day that is none.
    void fetchToday(std::function<void(int day, bool isSigned)> onAnswer);
    /// Pays the day's reward out of those that the player was shown.
    void sign(const Rewards& shown, std::function<void(int day, const SignInReward&)> onPaid);

    void credit(const SignInReward& reward);

private:
    Scheduler& scheduler_;
    Api& api_;
    MjPlayerInfo& player_;
};

}  // namespace brivo
