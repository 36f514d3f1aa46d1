#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

// The sign-in opens anew at each local midnight. A missed day does not restart the cycle.

nlohmann::json signInfo(Account& account, const Call& call);
nlohmann::json signSign(Account& account, const Call& call);

}  // namespace brivo
