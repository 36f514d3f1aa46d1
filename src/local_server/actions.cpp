/*
 * Dispatches a client's call to the function for its action. carryOut() runs the open actions
 * directly; for the others it gets the account from authenticate(), brings it up to date, runs the
 * action on that local copy and saves it. Actions with a ticket pass through runOncePerTicket(),
 * which stores the outcome so that a repeated ticket gets the first answer again. ticketStatus()
 * reads the same stored outcomes and can close a ticket before its action arrives.
 */
#include "local_server/actions.h"

#include <map>

#include "local_server/alliance_actions.h"
#include "local_server/login_actions.h"
#include "local_server/player_actions.h"
#include "local_server/rank_actions.h"
#include "local_server/sign_in_actions.h"
#include "local_server/store.h"
#include "local_server/vault_actions.h"
#include "local_server/village_actions.h"

namespace brivo {
namespace {

using nlohmann::json;

json systemCheckVersion(const Call&) {
    return {{"has_new_version", "false"}};
}

// The client refunds a ticket that is reported as not done, so such a ticket is closed for good.
json ticketStatus(Account& account, const Call& call) {
    const json& ids = fieldOf(call.payload, "ticket_ids");
    if (!ids.is_array()) throw BAD_REQUEST;
    json data = json::object();
    for (const json& entry : ids) {
        if (!entry.is_string()) throw BAD_REQUEST;
        const auto id = entry.get<std::string>();
        const auto outcome = call.store.ticket(account, id);
        // An unknown ticket is stored as closed, so a late request with this id meets that outcome
        // in runOncePerTicket() and does not run.
        if (!outcome) call.store.addTicket(account, id, TICKET_CLOSED.outcome());
        const bool isDone = outcome && outcome->isDone;
        data[id] = {{"is_done", isDone}, {"output", isDone ? outcome->payload.dump() : ""}};
    }
    return {{"data", data}};
}

/// The actions that need no token.
const std::map<std::string, json (*)(const Call&)> OPEN_ACTIONS{
    {"system_check_version", systemCheckVersion},
    {"user_account", userAccount},
    {"user_is_exists", userIsExists},
    {"user_load", userLoad},
    {"user_register", userRegister},
};

// Entries without `hasTicket` run again on every repeat of a call; those with it answer a repeated
// ticket id from the store.
struct AccountAction {
    json (*run)(Account&, const Call&);
    bool hasTicket = false;
};

const std::map<std::string, AccountAction> ACCOUNT_ACTIONS{
    {"user_bind", {userBind}},
    {"user_update", {userUpdate}},
    {"user_set_name", {userSetName}},
    {"game_result_report", {gameResultReport}},
    {"game_rank", {gameRank}},
    {"ticket_status", {ticketStatus}},
    {"sign_info", {signInfo}},
    {"sign_sign", {signSign}},
    {"building_get_info", {buildingGetInfo}},
    {"building_upgrade", {.run = buildingUpgrade, .hasTicket = true}},
    {"building_speed_up", {.run = buildingSpeedUp, .hasTicket = true}},
    {"building_finish_upgrade", {buildingFinishUpgrade}},
    {"alliance_info", {allianceInfo}},
    {"alliance_recommend", {allianceRecommend}},
    {"alliance_request_send", {allianceRequestSend}},
    {"alliance_request_respond", {allianceRequestRespond}},
    {"alliance_upgrade", {.run = allianceUpgrade, .hasTicket = true}},
    {"alliance_remove", {.run = allianceRemove, .hasTicket = true}},
    {"alliance_collect_money", {.run = allianceCollectMoney, .hasTicket = true}},
};

Outcome runOn(Account& account, const AccountAction& action, const Call& call) {
    // Nothing runs between requests, so each first works out what the time since the last brought.
    shortenOverlongUpgrades(account.village, call.now);
    answerInvitations(account, call.now);
    fillVault(account, call.now);

    json answer = action.run(account, call);
    // Reached only if the action did not throw, so what a refused action changed in `account` is
    // not saved here.
    call.store.save(account);
    return {true, std::move(answer)};
}

// A refusal is remembered too: the client refunds on it, and a repeat must not succeed after that.
Outcome runOncePerTicket(Account& account, const AccountAction& action, const Call& call) {
    // Read outside the try: without an id there is nothing to store a refusal under, so the error
    // goes to the caller.
    const std::string id = textField(call.payload, "ticket_id");
    if (const auto first = call.store.ticket(account, id)) return *first;
    Outcome outcome;
    try {
        outcome = runOn(account, action, call);
    } catch (const Refusal& refusal) {
        outcome = refusal.outcome();
    }
    // The refusal is stored and returned, not thrown on, because a throw would undo the
    // transaction and this record with it.
    call.store.addTicket(account, id, outcome);
    return outcome;
}

}  // namespace

Outcome carryOut(const Call& call) {
    if (const auto open = OPEN_ACTIONS.find(call.action); open != OPEN_ACTIONS.end()) {
        return {true, open->second(call)};
    }
    // Checked before authenticate(), so an unknown action is refused whatever the token.
    if (!ACCOUNT_ACTIONS.contains(call.action)) throw BAD_REQUEST;
    const AccountAction& action = ACCOUNT_ACTIONS.at(call.action);
    Account account = authenticate(call);
    return action.hasTicket ? runOncePerTicket(account, action, call)
                            : runOn(account, action, call);
}

}  // namespace brivo
