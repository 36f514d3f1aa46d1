#pragma once

#include <vector>

#include "core/event.h"
#include "screens/village/building_icon.h"

namespace brivo {

/// The eight buildings along their path, on a map that scrolls sideways.
class VillageMap {
public:
    /// The origin of `centre` is the screen's centre.
    explicit VillageMap(const Group& centre);

    Event<BuildingKey> onTap;
    /// The small button beside a countdown has been tapped.
    Event<BuildingKey> onSpeedUp;

    void changeBuildings(const BuildingInfo& info, int playerLevel);
    void showTimeLeft(EpochSeconds now) const;

private:
    struct Site {
        BuildingKey key;
        BuildingIcon icon;
        Group countdown;
        Text timeLeft;
        Image completeBadge;
        std::optional<EpochSeconds> endTime;
    };

    Site makeIcon(const Group& map, BuildingKey key);

    std::vector<Site> sites_;
};

}  // namespace brivo
