#include "services/village/tickets.h"

#include <algorithm>

#include "platform/system/encoding.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"

namespace brivo {
namespace {

constexpr int ID_LENGTH = 32;

/// The answer's entries, keyed by ticket id. Many servers write an empty object as an empty list.
std::optional<Json> entriesIn(const Json& data) {
    if (data.isObject()) return data;
    if (data.isList() && data.items().empty()) return Json::object();
    return std::nullopt;
}

/// Whether the server carried out the ticket's operation: a ticket that it does not mention, it
/// never did. None where its entry cannot be read, since a ticket read as not done is refunded,
/// maybe for work that the server did.
std::optional<bool> isDone(const Json& entries, const std::string& id) {
    if (!entries.has(id)) return false;
    return entries[id]["is_done"].flag();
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
        const auto entries = entriesIn(answer["data"]);
        if (!entries) return onComplete();
        for (const std::string& id : ids) {
            const auto ticket = find(id);
            const auto done = isDone(*entries, id);
            // Gone when its own answer came in the meantime; kept when its entry says nothing.
            if (!ticket || !done) continue;
            remove(id);
            onTicket(*ticket, *done, (*entries)[id]["output"].decoded());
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
