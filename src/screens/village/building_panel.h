#pragma once

#include "core/event.h"
#include "screens/village/building_icon.h"

namespace brivo {

/// The selected building: what it does, what its next level takes, and the one button that fits.
class BuildingPanel {
public:
    /// The origin of `centre` is the screen's centre.
    explicit BuildingPanel(const Group& centre);

    Event<> onUpgrade;
    Event<> onSpeedUp;
    Event<> onComplete;

    void setPlayerLevel(int level) const;
    void changeBuilding(BuildingKey key, const BuildingInfo& info, int playerLevel);
    void showTimeLeft(EpochSeconds now) const;

private:
    void showLock(const BuildingFacts& facts) const;
    void showEffects(BuildingKey key, const BuildingFacts& facts) const;
    void offerUpgrade(const UpgradeTerms& terms, bool canStart);
    void followUpgrade(const UpgradeTerms& terms);

    Group panel_;
    BuildingIcon icon_;
    Text playerLevel_;
    Text cost_;
    Text time_;
    /// All that is drawn anew for each building.
    Group details_;

    // Only while the building is being upgraded.
    std::optional<EpochSeconds> endTime_;
    Group speedUp_;
    Image complete_;
};

}  // namespace brivo
