#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/event.h"
#include "core/lifetime.h"
#include "screens/panels/network_problem_alert.h"
#include "screens/village/building_info.h"

namespace brivo {

struct PaidOperation;

/// The village screen's dealings with the server, which owns every level, cost and timer.
class Village {
public:
    explicit Village(const Game& game);

    /// The last answer that was accepted; none at the start of a run.
    const std::optional<BuildingInfo>& info() const { return info_; }
    /// Emitted when info() has changed, also after the player has left the screen.
    Event<> onChange;

    /// Settles the operations whose answer never came, and then fetches the buildings.
    void refresh();

    // These need an info().
    void upgrade(BuildingKey key);
    void speedUp(BuildingKey key);
    void complete(BuildingKey key);

private:
    void fetchBuilding();
    void pay(PaidOperation operation);
    std::function<void(const Json&)> acceptAnswer(const std::string& toast = {});
    void doBuildingWithInfo(const Json& answered);
    void announceNewLevels(const BuildingInfo& fresh) const;

    const Game& game_;
    NetworkProblemAlert networkProblem_;
    std::optional<BuildingInfo> info_;
    Lifetime lifetime_;
};

}  // namespace brivo
