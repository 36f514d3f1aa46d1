/*
 * Applies what the client reports to the account it is given, without saving it here. userUpdate
 * takes the whole record along with the name, coins and level, userSetName changes the name alone,
 * and gameResultReport counts a hand. The record that userUpdate fills in is also what the login
 * actions look at to tell whether an account can be restored.
 */
#include "local_server/player_actions.h"

#include <algorithm>

#include "local_server/computer_players.h"
#include "local_server/player_name.h"
#include "local_server/vault_actions.h"
#include "local_server/village_actions.h"

namespace brivo {
namespace {

using nlohmann::json;

// An account's first record is older than the account when the database has been lost. It still
// tells the uid and the buildings that the player has paid for.
void takeOverFrom(const std::string& recordText, Account& account) {
    // Text that is not JSON does not throw: fieldOf then gives null at each step, and the account
    // keeps its uid.
    const json record = json::parse(recordText, nullptr, false);
    const json& info = fieldOf(record, "player_info");
    const json& uid = fieldOf(info, "userId");
    if (uid.is_string() && uid != "") account.uid = uid.get<std::string>();
    restoreVillage(account.village, fieldOf(info, "buildingCache"));
}

}  // namespace

json userUpdate(Account& account, const Call& call) {
    const std::string record = textField(call.payload, "data");
    // Must come before the record is stored, since an empty one is the sign of a first update.
    if (account.record.empty()) takeOverFrom(record, account);
    account.record = record;
    account.name = textField(call.payload, "name");
    account.money = coinsField(call.payload, "money_value", "money_exp");
    account.level = integerField(call.payload, "level");
    return json::object();
}

json userSetName(Account& account, const Call& call) {
    const std::string name = textField(call.payload, "name");
    if (!isAllowedName(name)) call.refuse(1, "The name holds symbols");
    // Only an exact match with a computer player's name counts as taken.
    if (std::ranges::count(computerPlayers(), name, &ComputerPlayer::name) > 0) {
        call.refuse(2, "The name is taken");
    }
    account.name = name;
    return json::object();
}

json gameResultReport(Account& account, const Call& call) {
    const ExpValue gain = coinsField(fieldOf(call.payload, "diff"), "value", "exp");
    // Losses count too, because the computer players advance with this number: 400 hands raise
    // their levels by 10.
    ++account.handsPlayed;
    if (gain > 0) shareOwnWin(account, gain);
    return json::object();
}

}  // namespace brivo
