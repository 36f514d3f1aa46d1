#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

/// After the clock has been set back, no upgrade has more time left than it takes in all.
void shortenOverlongUpgrades(Account::Village& village, EpochSeconds now);

/// Takes the levels and running upgrades from the building cache of a player record.
void restoreVillage(Account::Village& village, const nlohmann::json& cache);

nlohmann::json buildingGetInfo(Account& account, const Call& call);
nlohmann::json buildingUpgrade(Account& account, const Call& call);
/// Ends the waiting. The player still completes the upgrade.
nlohmann::json buildingSpeedUp(Account& account, const Call& call);
nlohmann::json buildingFinishUpgrade(Account& account, const Call& call);

}  // namespace brivo
