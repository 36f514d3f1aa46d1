#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

/// The invited computer players whose moment has come accept, as far as there is room for them.
void answerInvitations(Account& account, EpochSeconds now);

nlohmann::json allianceInfo(Account& account, const Call& call);
nlohmann::json allianceRecommend(Account& account, const Call& call);
nlohmann::json allianceRequestSend(Account& account, const Call& call);
nlohmann::json allianceRequestRespond(Account& account, const Call& call);
nlohmann::json allianceUpgrade(Account& account, const Call& call);
nlohmann::json allianceRemove(Account& account, const Call& call);

}  // namespace brivo
