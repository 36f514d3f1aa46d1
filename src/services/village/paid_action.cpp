/*
 * Holds the table of what sets the paid operations apart, and the lookups into it. A new operation
 * finds its row by enum value, a ticket from the player record by its stored texts. The row then
 * tells which error codes mean a stale screen and what coins a result brings.
 */
#include "services/village/paid_action.h"

#include <array>

namespace brivo {
namespace {

bool anyAnswer(const Json&) {
    return true;
}

bool hasFriendship(const Json& answer) {
    return answer["friendship"].amount() && answer["upgrade_gem_cost"].amount();
}

bool hasCollection(const Json& answer) {
    return answer["money"].amount() && answer["next_collect_time_left"].integer();
}

using enum TicketSystem;
using enum PaidTerms::Cost;

// One row for each `PaidAction`, in the order of the enum, which serves as the index.
constexpr std::array<PaidTerms, 5> TERMS{{
    {Building, "upgrade", "building_upgrade", Coins, 2, anyAnswer},
    {Building, "speed_up", "building_speed_up", Diamonds, 2, anyAnswer},
    {Alliance, "upgrade", "alliance_upgrade", Diamonds, 3, hasFriendship},
    {Alliance, "delete", "alliance_remove", Diamonds, 2, anyAnswer},
    {Alliance, "collectMoney", "alliance_collect_money", Nothing, 2, hasCollection, true},
}};

}  // namespace

std::string ticketSystemId(TicketSystem system) {
    return system == TicketSystem::Building ? "building" : "alliance";
}

const PaidTerms& PaidTerms::of(PaidAction action) {
    return TERMS[static_cast<std::size_t>(action)];
}

const PaidTerms* PaidTerms::of(const OperationTicket& ticket) {
    for (const PaidTerms& terms : TERMS) {
        // Both texts are needed, since "upgrade" occurs in both systems.
        if (ticketSystemId(terms.system) == ticket.system && terms.ticketAction == ticket.action) {
            return &terms;
        }
    }
    return nullptr;
}

bool PaidTerms::isOutOfSync(const std::string& errorCode) const {
    // For "building_upgrade" with 2 codes, "building_upgrade_1" and "building_upgrade_2" match,
    // but "building_upgrade_3" does not.
    for (int number = 1; number <= outOfSyncCodes; ++number) {
        if (errorCode == std::string(serverAction) + "_" + std::to_string(number)) return true;
    }
    return false;
}

double PaidTerms::proceeds(const Json& result) const {
    return bringsCoins ? result["money"].amount().value_or(0) : 0;
}

}  // namespace brivo
