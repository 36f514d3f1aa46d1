#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

/// From one collection to the next.
inline constexpr std::int64_t VAULT_WAIT = 10 * MINUTE;

/// Adds what the allies have won and the gold egg has laid since the vault was last filled.
void fillVault(Account& account, EpochSeconds now);

/// Each ally adds its share of a hand that the player has won.
void shareOwnWin(Account& account, const ExpValue& gain);

/// The vault's fields, which both the village's and the alliance's answers carry.
nlohmann::json vaultInfo(const Account& account, EpochSeconds now);

nlohmann::json allianceCollectMoney(Account& account, const Call& call);

}  // namespace brivo
