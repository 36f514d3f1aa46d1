/*
 * Opens accounts and finds them again by token or by login, a prefixed text for a device, a uid or
 * an outside service. authenticate and userRegister both create accounts through openAccount,
 * which links the uid and the device. userBind adds a service login, and userLoad later uses it to
 * bring the account to another device. An account whose record is still empty has nothing to
 * restore, and is treated so throughout.
 */
#include "local_server/login_actions.h"

#include "local_server/computer_players.h"
#include "local_server/store.h"
#include "local_server/vault_actions.h"
#include "platform/system/encoding.h"

namespace brivo {
namespace {

using nlohmann::json;

constexpr int TOKEN_LENGTH = 32;

// The prefix keeps a device id and a uid with the same text apart.
std::string deviceLogin(const Call& call) {
    return "device:" + call.deviceId;
}

// Type "a" with value "7" gives "service:a:7"; if either is missing, textField throws BAD_REQUEST.
std::string serviceLogin(const Call& call) {
    return "service:" + textField(call.payload, "type") + ":" + textField(call.payload, "value");
}

std::string uidLogin(const std::string& uid) {
    return "uid:" + uid;
}

/// Above the computer players' uids. A run that repeats a seed draws the same number again.
std::string unusedUid(const Call& call) {
    // The draw is only a starting point: if 345'678 and 345'679 are taken, the loop ends at
    // 345'680.
    int number = call.random.between(200'000, 999'999);
    while (call.store.accountByLogin(uidLogin(std::to_string(number)))) ++number;
    return std::to_string(number);
}

Account openAccount(const Call& call, const std::string& token) {
    const std::string uid = unusedUid(call);
    Account account{.token = token,
                    .uid = uid,
                    .name = "玩家" + uid,
                    .alliance = {.requests = {computerPlayers().front().uid}},
                    .vault = {.filledUntil = call.now, .opensAt = call.now + VAULT_WAIT}};
    call.store.save(account);
    call.store.link(uidLogin(uid), account);
    call.store.link(deviceLogin(call), account);
    return account;
}

}  // namespace

Account authenticate(const Call& call) {
    // Not TOKEN_REJECTED, which would make the client start a new record.
    if (call.token.empty()) throw BAD_REQUEST;
    if (auto account = call.store.accountByToken(call.token)) return *account;
    const auto known = call.store.accountByLogin(deviceLogin(call));
    // An account without a record does not count, because userAccount would report it as absent
    // and the client could not get it back.
    if (known && !known->record.empty()) throw TOKEN_REJECTED;
    // The new account keeps the token that was sent, so the client's next request finds it.
    return openAccount(call, call.token);
}

json userAccount(const Call& call) {
    auto account = call.store.accountByToken(call.token);
    if (!account) account = call.store.accountByLogin(deviceLogin(call));
    // The answer is the text "true" or "false", not a JSON boolean.
    if (!account || account->record.empty()) return {{"has_account", "false"}};
    return {{"has_account", "true"},
            {"data", {{"data", account->record}, {"token", account->token}}}};
}

json userRegister(const Call& call) {
    const Account account = openAccount(call, secretText(TOKEN_LENGTH));
    return {{"name", account.name}, {"uid", account.uid}, {"token", account.token}};
}

json userIsExists(const Call& call) {
    return {{"has_account", call.store.accountByLogin(serviceLogin(call)) ? "true" : "false"}};
}

json userLoad(const Call& call) {
    const auto account = call.store.accountByLogin(serviceLogin(call));
    if (!account) call.refuse(1, "No account is bound to this id");
    // From now on a login by this device can find the account without the service id.
    call.store.link(deviceLogin(call), *account);
    return {{"uid", account->uid}, {"token", account->token}, {"data", account->record}};
}

json userBind(Account& account, const Call& call) {
    const auto bound = call.store.accountByLogin(serviceLogin(call));
    // Binding the same id to the same account again is accepted.
    if (bound && bound->id != account.id) call.refuse(1, "The id is bound to another account");
    call.store.link(serviceLogin(call), account);
    return json::object();
}

}  // namespace brivo
