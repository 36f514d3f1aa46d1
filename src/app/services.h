/*
 * Owns the services of a run in order of dependence, with the Game as the last member. Members are
 * built from top to bottom and destroyed in reverse, so moving one changes what its initialiser
 * can rely on. The reference from game() is good only while this object lives.
 */
#pragma once

#include <memory>

#include "app/host.h"
#include "local_server/local_server.h"
#include "services/game.h"
#include "services/native/ad_offers.h"
#include "services/native/game_network.h"
#include "services/native/iab.h"
#include "services/native/nimbra_sdk.h"
#include "services/native/plugin_hooks.h"
#include "services/native/reminders.h"
#include "services/player/daily_sign_in.h"
#include "services/player/login.h"
#include "services/player/mj_player_info.h"
#include "services/player/renaming.h"
#include "services/seats/game_manager.h"
#include "services/server/api.h"
#include "services/village/building_cache.h"
#include "services/village/paid_operations.h"
#include "services/village/tickets.h"

namespace brivo {

/// Builds what a Game adds to a Context, and connects it to the chosen server.
class Services {
public:
    Services(const Host& host, const Context& context);

    const Game& game() const { return game_; }

private:
    /// Null when the settings name a real server.
    std::unique_ptr<LocalServer> localServer_;
    // Owns nothing: it is bound to the local server or to the context's web client.
    Http& server_;
    // Must follow localServer_, whose own key it takes when there is one.
    std::string appKey_;
    // Declared before api_, which is built on it when it is not null.
    std::unique_ptr<Http> wrappedServer_;

    NimbraSdk nimbrasdk_;
    Api api_;
    GameNetwork gameNetwork_;
    MjPlayerInfo player_;
    Login login_;
    Renaming renaming_;
    DailySignIn dailySignIn_;
    BuildingCache buildings_;
    Tickets tickets_;
    PaidOperations paidOperations_;
    PluginHooks pluginHooks_;
    AdOffers adOffers_;
    Reminders reminders_;
    Iab iab_;
    GameManager gameManager_;
    Game game_;
};

}  // namespace brivo
