#pragma once

#include "local_server/account.h"
#include "local_server/call.h"

namespace brivo {

/// The account that the call's token belongs to.
///
/// An unknown token is rejected only on a device that has an account, which the client then gets
/// back at its next login. On any other device the database must have been lost, and a rejection
/// would wipe the player's only record, so the token gets a new account.
Account authenticate(const Call& call);

nlohmann::json userAccount(const Call& call);
nlohmann::json userRegister(const Call& call);
nlohmann::json userIsExists(const Call& call);
nlohmann::json userLoad(const Call& call);
nlohmann::json userBind(Account& account, const Call& call);

}  // namespace brivo
