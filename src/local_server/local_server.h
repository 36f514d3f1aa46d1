#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/lifetime.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "platform/system/http.h"

namespace brivo {

class Store;

/// Stands in for the game server, inside the game's own process. It takes the same signed forms
/// and gives the same signed answers, whatever the URL, so the client cannot tell the two apart.
class LocalServer : public Http {
public:
    /// Without an `appKey` it makes one on the first run and keeps it in the database. Throws
    /// std::runtime_error, with a line for the player, when the database cannot be used.
    LocalServer(const std::filesystem::path& database, Scheduler& scheduler, Random& random,
                std::string appKey = {});
    ~LocalServer() override;

    /// The key that the client must sign with.
    const std::string& appKey() const { return appKey_; }

    /// The action is carried out in the event that answers it, so never once it is disposed.
    Disposable send(const HttpRequest& request, Handler handler) override;

private:
    std::string answer(const std::string& form);

    Scheduler& scheduler_;
    Random& random_;
    std::unique_ptr<Store> store_;
    std::string appKey_;
    Lifetime lifetime_;
};

}  // namespace brivo
