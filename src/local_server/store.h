#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "local_server/account.h"
#include "local_server/database.h"
#include "local_server/outcome.h"

namespace brivo {

/// The server's tables. Every failure throws an std::exception whose text holds no secret.
class Store {
public:
    explicit Store(const std::filesystem::path& path);

    void inTransaction(const Callback& work) { database_.inTransaction(work); }

    /// Made when it is first asked for.
    std::string appKey();

    std::optional<Account> accountByToken(const std::string& token);

    /// A login is something that leads to an account: a device, a game-service id, or its uid.
    std::optional<Account> accountByLogin(const std::string& login);
    void link(const std::string& login, const Account& account);

    /// Gives a new account its id.
    void save(Account& account);

    std::optional<Outcome> ticket(const Account& account, const std::string& id);
    void addTicket(const Account& account, const std::string& id, const Outcome& outcome);

private:
    void checkAccounts();

    Database database_;
};

}  // namespace brivo
