#pragma once

#include <optional>
#include <string>

#include "services/player/player_record.h"

namespace brivo {

enum class PaidAction {
    BuildingUpgrade,
    BuildingSpeedUp,
    AllianceUpgrade,
    AllianceRemove,
    CollectMoney
};

/// The screen whose entry settles a ticket.
enum class TicketSystem { Building, Alliance };

std::string ticketSystemId(TicketSystem system);

/// All that differs between the operations that go by ticket.
struct PaidTerms {
    enum class Cost { Coins, Diamonds, Nothing };

    static const PaidTerms& of(PaidAction action);
    /// Null for a ticket that this version does not know.
    static const PaidTerms* of(const OperationTicket& ticket);

    /// True when the server refused because its state is not the one that the screen showed.
    bool isOutOfSync(const std::string& errorCode) const;
    /// The coins that the operation's result brings in.
    double proceeds(const Json& result) const;

    TicketSystem system;
    const char* ticketAction;
    const char* serverAction;
    Cost cost;
    /// The out-of-sync codes are the server action, "_", and 1 up to this number.
    int outOfSyncCodes;
    /// An answer that fails this check confirms nothing.
    bool (*isWellFormed)(const Json& answer);
    bool bringsCoins = false;
};

}  // namespace brivo
