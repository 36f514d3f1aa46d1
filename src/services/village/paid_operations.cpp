/*
 * Takes the cost of an operation, records it in a ticket, saves both and only then sends the
 * action. A clear answer closes the ticket, with the proceeds on success or the cost back when the
 * screen was out of date. After any other answer the ticket stays open, and `settle` later asks
 * the server what became of it. An open ticket therefore stands for money not yet accounted for,
 * and whoever closes it deals with that money.
 */
#include "services/village/paid_operations.h"

#include "core/money_format.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"
#include "services/village/tickets.h"
#include "ui/context.h"

namespace brivo {
namespace {

// Diamonds come first, and 及 joins the two only when both are above 0. The caller makes sure that
// at least one is.
std::string refundMessage(double diamonds, double coins) {
    std::string message = "由於早前未確認的訂單已重新同步好，因此我們將退回";
    if (diamonds > 0) message += " " + money_format::format(diamonds) + " 鑽石";
    if (diamonds > 0 && coins > 0) message += " 及";
    if (coins > 0) message += " " + money_format::format(coins) + " 金幣";
    return message + " 給你！";
}

}  // namespace

bool PaidOperations::run(const PaidOperation& operation) {
    const PaidTerms& terms = PaidTerms::of(operation.action);
    const auto cost = costOf(terms, operation.cost);
    if (!cost) operation.onFailure();
    // An amount that cannot be read runs `onFailure`; a lack of funds only shows the message from
    // `take`.
    if (!cost || !take(*cost)) return false;

    const bool isFree = terms.cost == PaidTerms::Cost::Nothing;
    // The ticket remembers the cost, since a later settlement may have nothing else to work out
    // the refund from. A free action stores none.
    const std::string ticketId =
        tickets_.create(ticketSystemId(terms.system), terms.ticketAction,
                        isFree ? std::nullopt : std::optional(operation.cost));
    // The ticket must be on disk before the request leaves. Otherwise a stop in between could
    // leave the server with an operation that the device knows nothing about.
    if (player_.saveImmediately()) {
        send(operation, ticketId, *cost);
        return true;
    }
    // Undone rather than refunded, so it does not count as a gain.
    tickets_.remove(ticketId);
    player_.addMoney(cost->coins);
    player_.setDiamond(player_.getDiamond() + cost->diamonds);
    context_.overlay.showMessage("無法儲存遊戲進度，請確認儲存空間後再試！");
    return false;
}

void PaidOperations::settle(TicketSystem system, Callback onSettled) {
    // Shared, because both lambdas hold copies and run after this method may have returned.
    const auto total = std::make_shared<Credit>();
    const auto settleOne = [=, this](const OperationTicket& ticket, bool isDone,
                                     const Json& output) {
        const PaidTerms* terms = PaidTerms::of(ticket);
        if (!terms) return;
        // An operation that was done brings only its proceeds, which are 0 for an upgrade; one
        // that was not done brings its cost back. A collection that was not done cost nothing, so
        // it returns nothing.
        const Credit credit = isDone ? Credit{.coins = terms->proceeds(output)}
                                     : costOf(*terms, ticket.data.value_or(0)).value_or(Credit{});
        // Runs before `processTicket` saves, so the credit and the removal of the ticket reach the
        // disk in the same write.
        give(credit);
        total->coins += credit.coins;
        total->diamonds = std::min(total->diamonds + credit.diamonds, LARGEST_INTEGER);
    };
    tickets_.processTicket(ticketSystemId(system), settleOne, [=, this] {
        if (total->coins == 0 && total->diamonds == 0) return onSettled();
        alert(refundMessage(static_cast<double>(total->diamonds), total->coins), onSettled);
    });
}

void PaidOperations::alertOutOfSync(Callback onConfirmed) {
    alert("資料不同步，請重新再試！", std::move(onConfirmed));
}

// Used both to charge and to refund, so the two amounts agree. None means that the amount does not
// read as the action's currency, and an action without a cost ignores it.
std::optional<PaidOperations::Credit> PaidOperations::costOf(const PaidTerms& terms,
                                                             double amount) {
    if (terms.cost == PaidTerms::Cost::Nothing) return Credit{};
    const auto coins = Json(amount).amount();
    const auto diamonds = Json(amount).integer(0);
    if (terms.cost == PaidTerms::Cost::Coins && coins) return Credit{.coins = *coins};
    if (terms.cost == PaidTerms::Cost::Diamonds && diamonds) return Credit{.diamonds = *diamonds};
    return std::nullopt;
}

bool PaidOperations::take(const Credit& cost) {
    // Coins are checked before any diamonds are taken, so a refusal here leaves both balances
    // untouched.
    if (cost.coins > 0 && player_.getMoney() < cost.coins) {
        context_.overlay.showMessage("請先獲取足夠的金幣喔！");
        return false;
    }
    if (!player_.useDiamond(cost.diamonds)) {
        context_.overlay.showMessage("請先獲取足夠的鑽石喔！");
        return false;
    }
    return cost.coins == 0 || player_.useMoney(cost.coins);
}

void PaidOperations::give(const Credit& credit) {
    if (credit.coins > 0) player_.recharge(credit.coins);
    if (credit.diamonds > 0) player_.addDiamond(credit.diamonds);
}

void PaidOperations::send(const PaidOperation& operation, const std::string& ticketId,
                          const Credit& cost) {
    const PaidTerms& terms = PaidTerms::of(operation.action);
    const auto confirm = [=, this](const Json& answer) {
        // A settlement may have closed the ticket while the request was under way. Going on would
        // credit the same operation twice.
        if (!tickets_.isOpen(ticketId)) return;
        // The ticket stays open here, as it does after an error that is not out of sync, because
        // neither proves whether the server acted.
        if (!terms.isWellFormed(answer)) return operation.onFailure();
        close(ticketId, {.coins = terms.proceeds(answer)});
        operation.onDone(answer);
    };
    const auto fail = [=, this](const RequestError& error) {
        if (!tickets_.isOpen(ticketId)) return;
        if (!terms.isOutOfSync(error.code)) return operation.onFailure();
        // The refund is saved before the alert appears, so it does not depend on the player
        // confirming.
        close(ticketId, cost);
        alertOutOfSync(operation.onOutOfSync);
    };
    // The server gets the ticket's id with the action, the same id that `processTicket` later asks
    // about.
    api_.request(terms.serverAction, operation.payload.with({{"ticket_id", ticketId}}), confirm,
                 fail);
}

// One write takes the ticket away and brings the money, so no stop can come between the two.
void PaidOperations::close(const std::string& ticketId, const Credit& credit) {
    tickets_.remove(ticketId);
    give(credit);
    player_.saveImmediately();
}

void PaidOperations::alert(const std::string& message, Callback onConfirmed) {
    context_.overlay.showAlert(message, {"確定"}, [onConfirmed](const auto&) { onConfirmed(); });
}

}  // namespace brivo
