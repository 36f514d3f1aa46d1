/*
 * Starts a run by building the services on the framework's context, registering a factory for each
 * scene name and entering the splash scene. The services supply the Game that the side menu and
 * the scene factories take by reference. The names are defined before gotoScene asks for one.
 */
#include "app/application.h"

#include "app/services.h"
#include "screens/alliance/alliance_scene.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/lobby/splash_scene.h"
#include "screens/match/dice_roll_scene.h"
#include "screens/match/final_settlement_scene.h"
#include "screens/match/hand_result_scene.h"
#include "screens/match/hand_router_scene.h"
#include "screens/match/table/claim_dialog.h"
#include "screens/match/table/table_scene.h"
#include "screens/match/table/tile_picker.h"
#include "screens/panels/history_scene.h"
#include "screens/panels/side_menu.h"
#include "screens/shop/coin_shop_scene.h"
#include "screens/shop/diamond_shop_scene.h"
#include "screens/village/village_scene.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

template <typename Kind>
void define(const Game& game, std::string_view name) {
    // The factory keeps a reference to the Game, not a copy, so the Game must live as long as a
    // scene can still be made.
    game.scenes.define(name, [&game] { return std::make_unique<Kind>(game); });
}

void defineScenes(const Game& game) {
    define<SplashScene>(game, scene::SPLASH);
    define<LobbyScene>(game, scene::LOBBY);
    define<HandRouterScene>(game, scene::HAND_ROUTER);
    define<DiceRollScene>(game, scene::DICE_ROLL);
    define<TableScene>(game, scene::TABLE);
    define<ClaimDialog>(game, scene::CLAIM_DIALOG);
    define<TilePicker>(game, scene::TILE_PICKER);
    define<HandResultScene>(game, scene::HAND_RESULT);
    define<FinalSettlementScene>(game, scene::FINAL_SETTLEMENT);
    define<HistoryScene>(game, scene::HISTORY);
    define<CoinShopScene>(game, scene::COIN_SHOP);
    define<DiamondShopScene>(game, scene::DIAMOND_SHOP);
    define<VillageScene>(game, scene::VILLAGE);
    define<AllianceScene>(game, scene::ALLIANCE);
}

}  // namespace

Application::Application(const Host& host, const Settings& settings) : framework_(host, settings) {
    // services_ starts null because it is declared before framework_. Filling it in the body lets
    // the services take a finished context.
    services_ = std::make_unique<Services>(host, framework_.context());
    sideMenu_ = std::make_unique<SideMenu>(game());
    defineScenes(game());
    game().scenes.gotoScene(scene::SPLASH);
}

// Defaulted here because the header only declares Services and SideMenu, and unique_ptr needs
// complete types to delete them.
Application::~Application() = default;

const Game& Application::game() const {
    // Dereferences services_, so it may be called only once the constructor has filled it.
    return services_->game();
}

}  // namespace brivo
