#pragma once

#include "platform/display/group.h"
#include "screens/village/building_info.h"

namespace brivo {

/// A building in its round frame, above its level. The frame is empty until changeBuilding().
class BuildingIcon : public Placeable<BuildingIcon> {
public:
    explicit BuildingIcon(const Group& parent);

    void changeBuilding(BuildingKey key, const BuildingFacts& facts, BuildingAccess access) const;
    /// Moves the building up, out of the way of a countdown.
    void setRaised(bool isRaised) const;

private:
    Image picture_;
    Image darkCover_;
    Text caption_;
};

}  // namespace brivo
