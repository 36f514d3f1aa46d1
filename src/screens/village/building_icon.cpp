/*
 * Draws a building as a framed picture with a caption, in a look chosen by its access. The
 * constructor creates all parts once, with the picture and the dark cover hidden, and
 * changeBuilding() then swaps their content.
 */
#include "screens/village/building_icon.h"

#include "screens/panels/line_styles.h"
#include "screens/village/village_pictures.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr Size PICTURE_SIZE{280, 280};

}  // namespace

BuildingIcon::BuildingIcon(const Group& parent) : Placeable(parent.addGroup()) {
    const Group icon(*this);
    icon.addImage(villagePicture("frame"), {310, 360});
    picture_ = icon.addImage(villagePicture("cover_lock"), PICTURE_SIZE).hidden();
    darkCover_ = icon.addImage(villagePicture("cover_black"), PICTURE_SIZE).hidden();
    caption_ = icon.addText("", embossedLine(34, 190, CREAM)).at({0, 134});
}

void BuildingIcon::changeBuilding(BuildingKey key, const BuildingFacts& facts,
                                  BuildingAccess access) const {
    // A building that is next to unlock shows its own picture under the dark cover; one further
    // off shows the lock instead.
    const bool isSecret = access == BuildingAccess::Locked;
    picture_.setImage(villagePicture(isSecret ? "cover_lock" : "icon/" + buildingId(key)));
    picture_.setVisible(true);
    darkCover_.setVisible(access == BuildingAccess::NextToUnlock);
    caption_.setText(access == BuildingAccess::Unlocked
                         ? "LV " + std::to_string(facts.level)
                         : "LV " + std::to_string(facts.openLevel) + " 開啟");
}

void BuildingIcon::setRaised(bool isRaised) const {
    // Sets a fixed position instead of a shift, so repeated calls do not add up.
    picture_.setPosition({0, isRaised ? -28.0 : 0.0});
}

}  // namespace brivo
