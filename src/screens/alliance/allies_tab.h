#pragma once

#include <set>

#include "platform/display/scroll_view.h"
#include "screens/alliance/alliance_rows.h"
#include "screens/alliance/alliance_tab.h"

namespace brivo {

/// The list of those who ask to be allies and of those who are.
class AlliesTab : AllianceTab {
public:
    AlliesTab(const Game& game, AllianceScreen& screen, const Group& view);

    /// Rebuilds the list, and stores how many requests wait.
    void show(const AllianceInfo& info);

private:
    Group nextSlot() const;
    void makeRequest(const Group& slot, const PlayerProfile& player);
    void makeAlliance(const Group& slot, const Ally& ally);

    void accept(const Group& slot, const PlayerProfile& player);
    void reject(const Group& slot, const RequestRow& row, const std::string& uid);
    void closeRequest(const std::string& uid);
    void storePendingCount();

    void raise(const Group& slot, const Ally& ally);
    void askToRemove(const std::string& uid);
    bool isAtCap(const Ally& ally) const { return ally.friendship.value >= maxFriendship_; }

    TableView list_;
    Group emptyNotice_;
    double maxFriendship_ = 0;
    /// Kept by uid, so that an answer that comes twice or late is not counted off twice.
    std::set<std::string> pendingRequests_;
};

}  // namespace brivo
