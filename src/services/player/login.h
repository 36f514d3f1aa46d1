#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/disposable.h"
#include "core/lifetime.h"
#include "services/player/player_record.h"

namespace brivo {

class Api;
class GameNetwork;
class MjPlayerInfo;
struct Context;
struct ServicePlayer;

/// Brings up the player record at the start, and starts over when the server rejects its token.
class Login {
public:
    Login(const Context& context, Api& api, GameNetwork& gameNetwork, MjPlayerInfo& player);

    /// The file, the device's account, the game service's account and, failing both, a new one.
    /// A login that is still under way is given up.
    void init(Callback onDone);

private:
    /// Returns false for an answer that it cannot use.
    using AnswerHandler = std::function<bool(const Json& answer)>;

    void loadData(Callback next);
    void loginGameNetwork(Callback next);
    void findServiceAccount(const ServicePlayer& service, Callback next);
    void loadServiceAccount(const ServicePlayer& service, Callback next);
    void bindServiceAccount(const ServicePlayer& service, Callback next);
    void ensureRegistered(Callback next);

    bool takeServerCopy(const Json& account);
    bool isOutdated(const PlayerRecord& copy) const;
    /// After a failure the player is told, and `retry` runs; by default the same request again.
    void requestUntilAnswered(const std::string& action, const Json& payload, AnswerHandler handler,
                              Callback retry = {});
    void startOver();

    const Context& context_;
    Api& api_;
    GameNetwork& gameNetwork_;
    MjPlayerInfo& player_;
    Lifetime attempt_;
    /// A record with unsent changes that had to make way for the device's account. The game service
    /// may lead back to it.
    std::optional<PlayerRecord> displaced_;
    Disposable rejections_;
};

}  // namespace brivo
