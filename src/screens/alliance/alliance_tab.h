#pragma once

#include <map>
#include <string>

#include "core/lifetime.h"
#include "screens/alliance/alliance_screen.h"
#include "services/game.h"
#include "services/server/api.h"
#include "services/village/paid_operations.h"

namespace brivo {

/// The toast for each error code that a player can make sense of.
using Refusals = std::map<std::string, std::string>;

/// What the tabs that talk to the server have in common.
class AllianceTab {
protected:
    AllianceTab(const Game& game, AllianceScreen& screen) : game_(game), screen_(screen) {}

    const Game& game() const { return game_; }
    AllianceScreen& screen() const { return screen_; }

    template <typename Function>
    auto guard(Function function) const {
        return lifetime_.guard(std::move(function));
    }

    /// An error handler to which any code outside `refusals` is a network problem.
    Api::ErrorHandler explaining(const Refusals& refusals) const;
    /// Guards the operation's `onDone`, and leaves its other two endings to the screen.
    void runPaid(PaidOperation operation) const;

private:
    const Game& game_;
    AllianceScreen& screen_;
    Lifetime lifetime_;
};

}  // namespace brivo
