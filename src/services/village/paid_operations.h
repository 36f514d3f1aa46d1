#pragma once

#include <functional>

#include "core/disposable.h"
#include "services/village/paid_action.h"

namespace brivo {

class Api;
class MjPlayerInfo;
class Tickets;
struct Context;

/// At most one of the handlers runs, after the money has been dealt with, and none when the ticket
/// has been settled meanwhile. They only draw, so a screen may guard them with its lifetime.
struct PaidOperation {
    PaidAction action;
    /// In the action's own currency.
    double cost = 0;
    /// Without the ticket's id.
    Json payload = Json::object();

    /// The server has carried it out. A collection's coins are already credited.
    std::function<void(const Json& answer)> onDone = [](const Json&) {};
    /// The cost is back and the player has confirmed the alert: time to fetch the screen anew.
    Callback onOutOfSync = [] {};
    /// Nobody knows whether it happened. The ticket stays for the next settlement.
    Callback onFailure = [] {};
};

/// Runs the operations that are paid on the device and carried out on the server, so that the
/// player ends with either the goods or the money, wherever the game or the network stops.
class PaidOperations {
public:
    PaidOperations(const Context& context, Api& api, MjPlayerInfo& player, Tickets& tickets)
        : context_(context), api_(api), player_(player), tickets_(tickets) {}

    /// Takes the cost, puts it on disk with a ticket, and sends the action. False when nothing was
    /// taken or sent, and the player has been told why.
    bool run(const PaidOperation& operation);

    /// For the entry of a screen: refunds or credits the tickets left over. `onSettled` runs once
    /// the player has confirmed the alert about that, or without an alert when nothing came back.
    void settle(TicketSystem system, Callback onSettled);

    /// Tells the player that the server's state is not the one that the screen showed.
    void alertOutOfSync(Callback onConfirmed);

private:
    struct Credit {
        double coins = 0;
        std::int64_t diamonds = 0;
    };

    static std::optional<Credit> costOf(const PaidTerms& terms, double amount);
    bool take(const Credit& cost);
    void give(const Credit& credit);
    void send(const PaidOperation& operation, const std::string& ticketId, const Credit& cost);
    void close(const std::string& ticketId, const Credit& credit);
    void alert(const std::string& message, Callback onConfirmed);

    const Context& context_;
    Api& api_;
    MjPlayerInfo& player_;
    Tickets& tickets_;
};

}  // namespace brivo
