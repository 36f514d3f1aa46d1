#pragma once

#include "ui/context.h"

namespace brivo {

class AdOffers;
class Api;
class BuildingCache;
class DailySignIn;
class GameManager;
class Iab;
class Login;
class MjPlayerInfo;
class NimbraSdk;
class PaidOperations;
class PluginHooks;
class Reminders;
class Renaming;

/// All that a screen can reach. The application owns the instances, and they outlive every screen.
struct Game : Context {
    Api& api;
    MjPlayerInfo& player;
    Login& login;
    Renaming& renaming;
    DailySignIn& dailySignIn;
    NimbraSdk& nimbrasdk;
    PluginHooks& pluginHooks;
    AdOffers& adOffers;
    Reminders& reminders;
    Iab& iab;
    BuildingCache& buildings;
    PaidOperations& paidOperations;
    GameManager& gameManager;
};

}  // namespace brivo
