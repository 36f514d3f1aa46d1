#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

/// The player among the computer players, by coins and by level.
nlohmann::json gameRank(Account& account, const Call& call);

}  // namespace brivo
