#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/config.h"
#include "core/disposable.h"

namespace brivo {

class Api;
class NimbraSdk;

struct ServicePlayer {
    std::string playerID;
    std::string playerName;
    std::string playerAvatarURL;
};

/// The platform's game service: its sign-in, the achievements and the leaderboard.
class GameNetwork {
public:
    /// What the game server calls an account of this service.
    static constexpr auto TYPE = "google";

    GameNetwork(const Config::GameNetwork& ids, NimbraSdk& nimbrasdk, Api& api)
        : ids_(ids), nimbrasdk_(nimbrasdk), api_(api) {}

    void login(std::function<void(const ServicePlayer&)> onSuccess, Callback onFailure);

    /// Every "round" achievement that so many hands have earned, again each time.
    void unlockAchievement(std::int64_t handsPlayed);
    /// The "mostMoney" leaderboard.
    void submitLeaderboard(double coins);

private:
    const Config::GameNetwork& ids_;
    NimbraSdk& nimbrasdk_;
    Api& api_;
    ServicePlayer player_;
};

}  // namespace brivo
