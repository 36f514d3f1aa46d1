#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/disposable.h"
#include "services/player/player_record.h"

namespace brivo {

class Api;
class MjPlayerInfo;

/// The tickets of paid operations in the player record, and the settling of those left over.
class Tickets {
public:
    /// `output` is the operation's result, where the server carried it out.
    using TicketHandler =
        std::function<void(const OperationTicket&, bool isDone, const Json& output)>;

    Tickets(Api& api, MjPlayerInfo& player) : api_(api), player_(player) {}

    /// Returns the new ticket's id.
    std::string create(const std::string& system, const std::string& action,
                       std::optional<double> data);
    bool isOpen(const std::string& id) const { return find(id).has_value(); }
    void remove(const std::string& id);

    /// Asks the server about the tickets of `system`, hands over each, newest first, and drops it.
    /// A ticket whose entry in the answer cannot be read stays for next time, and so do all of
    /// them after an error or an answer that holds no entries. `onComplete` runs either way.
    void processTicket(const std::string& system, TicketHandler onTicket, Callback onComplete);

    static std::string randomID();

private:
    std::optional<OperationTicket> find(const std::string& id) const;

    Api& api_;
    MjPlayerInfo& player_;
};

}  // namespace brivo
