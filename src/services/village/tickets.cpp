#include "services/village/tickets.h"

#include <algorithm>

#include "platform/system/encoding.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"

namespace brivo {
namespace {

constexpr int ID_LENGTH = 32;

/// Whether the answer says, of every ticket that it mentions, whether it was done. An answer that
/// does not counts as none: a ticket read as not done is refunded, maybe for work the server did.
bool isReadable(const Json& statuses, const std::vector<std::string>& ids) {
    return statuses.isObject() && std::ranges::all_of(ids, [&](const std::string& id) {
               return !statuses.has(id) || statuses[id]["is_done"].flag().has_value();
           });
}

}  // namespace

std::string Tickets::create(const std::string& system, const std::string& action,
                            std::optional<double> data) {
    auto tickets = player_.getTickets();
    tickets.push_back({randomID(), system, action, data});
    player_.updateTickets(tickets);
    return tickets.back().id;
}

void Tickets::remove(const std::string& id) {
    auto tickets = player_.getTickets();
    if (std::erase_if(tickets, [&](const OperationTicket& ticket) { return ticket.id == id; })) {
        player_.updateTickets(tickets);
    }
}

void Tickets::processTicket(const std::string& system, TicketHandler onTicket,
                            Callback onComplete) {
    std::vector<std::string> ids;
    for (const OperationTicket& ticket : player_.getTickets()) {
        if (ticket.system == system) ids.insert(ids.begin(), ticket.id);
    }
    if (ids.empty()) return onComplete();

    const auto settle = [=, this](const Json& answer) {
        if (!isReadable(answer["data"], ids)) return onComplete();
        for (const std::string& id : ids) {
            const auto ticket = find(id);
            if (!ticket) continue;  // its own answer has come in the meantime
            remove(id);
            const Json status = answer["data"][id];
            onTicket(*ticket, status["is_done"].flag() == true, status["output"].decoded());
        }
        player_.saveImmediately();
        onComplete();
    };
    const Json payload = Json::object({{"ticket_ids", Json::list({ids.begin(), ids.end()})}});
    api_.request("ticket_status", payload, settle, [=](const RequestError&) { onComplete(); });
}

// Not from the game's seed: a run that repeats a seed would repeat an id, and the server would take
// a new operation for one that it has already answered.
std::string Tickets::randomID() {
    std::string id;
    while (id.size() < ID_LENGTH) {
        id += secretText(ID_LENGTH);
        std::erase_if(id, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    }
    return id.substr(0, ID_LENGTH);
}

std::optional<OperationTicket> Tickets::find(const std::string& id) const {
    const auto tickets = player_.getTickets();
    const auto found = std::find_if(tickets.rbegin(), tickets.rend(),
                                    [&](const OperationTicket& ticket) { return ticket.id == id; });
    return found == tickets.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace brivo
