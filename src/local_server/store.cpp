/*
 * Keeps accounts, logins and tickets in a SQLite database. An account's id, token and record have
 * columns of their own; the rest goes into the state column as JSON, with a digest of the record.
 * Each account read passes through one function that rebuilds it and rejects damage, and opening
 * the store runs all accounts through it once. A new account must be saved before a login or
 * ticket refers to it, since saving gives it the id.
 */
#include "local_server/store.h"

#include <stdexcept>

#include "platform/system/encoding.h"

namespace brivo {

// Each listed field is required on reading: a key missing from a stored state throws, so a field
// added here makes accounts saved without it unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account::SignIn, day, nextAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account::Village, levels, upgrades)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account::Ally, since, friendship, coinsGiven, gemsGiven)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account::Alliance, allies, requests, invitations)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account::Vault, coins, gems, filledUntil, opensAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, uid, name, level, handsPlayed, signIn, village,
                                   alliance, vault)

namespace {

constexpr int APP_KEY_LENGTH = 32;

constexpr const char* TABLES[] = {
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, token TEXT UNIQUE NOT NULL,"
    " record TEXT NOT NULL, state TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS logins (login TEXT PRIMARY KEY, account INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tickets (account INTEGER, id TEXT, is_done INTEGER NOT NULL,"
    " payload TEXT NOT NULL, PRIMARY KEY (account, id))",
};

std::string stateOf(const Account& account) {
    nlohmann::json state = account;
    // Money is not in the macro's list, so it is written here as a pair that accountFrom reads in
    // the same order.
    state["money"] = {account.money.value(), account.money.exp()};
    // SQLite's own check does not look inside a text, and this one replaces the player's file.
    state["record_digest"] = md5Hex(account.record);
    return state.dump();
}

// Columns are taken by position, so the queries must select them in the order of CREATE TABLE.
// JSON errors become one plain message; the altered-record error is no JSON exception and passes
// through.
std::optional<Account> accountFrom(const std::optional<Database::Row>& row) try {
    if (!row) return std::nullopt;
    const auto state = nlohmann::json::parse(row->at(3));
    auto account = state.get<Account>();
    account.id = std::stoll(row->at(0));
    account.token = row->at(1);
    account.record = row->at(2);
    if (state.at("record_digest") != md5Hex(account.record)) {
        throw std::runtime_error("a record has been altered");
    }
    account.money = {state.at("money").at(0).get<double>(), state.at("money").at(1).get<int>()};
    return account;
} catch (const nlohmann::json::exception&) {
    throw std::runtime_error("an account is unreadable");
}

}  // namespace

Store::Store(const std::filesystem::path& path) : database_(path) {
    inTransaction([this] {
        for (const char* table : TABLES) database_.run(table);
    });
    checkAccounts();
}

// Damage is reported at the start, where the player can be told what to do about it.
void Store::checkAccounts() {
    constexpr auto NEXT = "SELECT * FROM accounts WHERE id > ? ORDER BY id LIMIT 1";
    // Each round reads the first account after the last id; finding no further row ends the loop.
    std::int64_t id = 0;
    while (const auto account = accountFrom(database_.run(NEXT, {id}))) id = account->id;
}

std::string Store::appKey() {
    if (const auto row = database_.run("SELECT value FROM settings WHERE name = 'app_key'")) {
        return row->front();
    }
    std::string key = secretText(APP_KEY_LENGTH);
    database_.run("INSERT INTO settings VALUES ('app_key', ?)", {key});
    return key;
}

std::optional<Account> Store::accountByToken(const std::string& token) {
    return accountFrom(database_.run("SELECT * FROM accounts WHERE token = ?", {token}));
}

std::optional<Account> Store::accountByLogin(const std::string& login) {
    return accountFrom(database_.run(
        "SELECT accounts.* FROM accounts JOIN logins ON account = id WHERE login = ?", {login}));
}

void Store::link(const std::string& login, const Account& account) {
    // REPLACE moves a login that already leads to another account.
    database_.run("REPLACE INTO logins VALUES (?, ?)", {login, account.id});
}

// The token decides: a known one keeps its row and id, a new one gets an id from SQLite. RETURNING
// gives the id either way.
void Store::save(Account& account) {
    const auto row = database_.run(
        "INSERT INTO accounts (token, record, state) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (token) DO UPDATE SET record = ?2, state = ?3 RETURNING id",
        {account.token, account.record, stateOf(account)});
    account.id = std::stoll(row.value().front());
}

std::optional<Outcome> Store::ticket(const Account& account, const std::string& id) {
    const auto row = database_.run(
        "SELECT is_done, payload FROM tickets WHERE account = ? AND id = ?", {account.id, id});
    if (!row) return std::nullopt;
    return Outcome{row->at(0) == "1", nlohmann::json::parse(row->at(1))};
}

void Store::addTicket(const Account& account, const std::string& id, const Outcome& outcome) {
    // A second ticket with the same account and id breaks the primary key and fails, instead of
    // overwriting the first outcome.
    database_.run("INSERT INTO tickets VALUES (?, ?, ?, ?)",
                  {account.id, id, std::int64_t{outcome.isDone}, outcome.payload.dump()});
}

}  // namespace brivo
