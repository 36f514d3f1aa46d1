/*
 * Actions through which the client reports its record, its name and its finished hands.
 */
#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

nlohmann::json userUpdate(Account& account, const Call& call);
nlohmann::json userSetName(Account& account, const Call& call);
nlohmann::json gameResultReport(Account& account, const Call& call);

}  // namespace brivo
