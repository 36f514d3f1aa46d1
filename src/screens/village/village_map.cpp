/*
 * Lays the buildings out along a path on a scrolling map and shows the state of their upgrades.
 * The constructor makes a site for each key, and the sites are reused from then on.
 * changeBuildings() stores the end times, and showTimeLeft(), called repeatedly, turns them into a
 * countdown or a badge. Taps are passed on as events with the building's key.
 */
#include "screens/village/village_map.h"

#include "core/time_format.h"
#include "platform/display/scroll_view.h"
#include "screens/panels/line_styles.h"
#include "screens/village/building_catalogue.h"
#include "screens/village/village_pictures.h"
#include "ui/button.h"

namespace brivo {
namespace {

constexpr Point LEFT_EDGE{-60, 80};
constexpr double HEIGHT = 900;
constexpr double END_MARGIN = 40;

Group addScrollingMap(const Group& centre) {
    const ScrollView view(centre, {}, Axis::Horizontal, END_MARGIN);
    view.anchored(LEFT).at(LEFT_EDGE).layOut([view](const Rect& screen) {
        // Reaches from LEFT_EDGE.x, left of the centre, to the right edge of the screen: a width
        // of 1280 gives 640 + 60 = 700.
        view.setSize({screen.width / 2 - LEFT_EDGE.x, HEIGHT});
    });
    return view.content();
}

void addPath(const Group& map) {
    // Starts at 1 because each line joins a building to the one before it.
    for (std::size_t i = 1; i < BUILDING_KEYS.size(); ++i) {
        map.addLine(catalogueEntry(BUILDING_KEYS[i - 1]).position,
                    catalogueEntry(BUILDING_KEYS[i]).position, 5, BLACK);
    }
}

}  // namespace

VillageMap::VillageMap(const Group& centre) {
    const Group map = addScrollingMap(centre);
    addPath(map);
    for (const BuildingKey key : BUILDING_KEYS) sites_.push_back(makeIcon(map, key));
}

// The handlers capture `this`, so the map must not be moved or copied to another place once it is
// built.
VillageMap::Site VillageMap::makeIcon(const Group& map, BuildingKey key) {
    const Group site = map.addGroup().at(catalogueEntry(key).position);
    site.onTap([this, key] { onTap.emit(key); });
    const BuildingIcon icon(site);

    const Group countdown = site.addGroup().at({0, 76}).hidden();
    countdown.addImage(villagePicture("right/countdown_bg"), {250, 60});
    const Text timeLeft = countdown.addText("", embossedLine(32, 156)).at({-30, 0});
    newImageButton(countdown, villagePicture("right/speed_up_btn"), {92, 92}, [this, key] {
        onSpeedUp.emit(key);
    }).at({96, 0});

    const Image completeBadge =
        site.addImage(villagePicture("right/complete_btn"), {224, 116}).at({0, -140}).hidden();
    return {key, icon, countdown, timeLeft, completeBadge};
}

void VillageMap::changeBuildings(const BuildingInfo& info, int playerLevel) {
    for (Site& site : sites_) {
        const BuildingAccess access = info.access(site.key, playerLevel);
        site.icon.changeBuilding(site.key, info[site.key], access);
        // A building that is not unlocked gets no end time, and so neither countdown nor badge.
        site.endTime =
            access == BuildingAccess::Unlocked ? info.getUpgradeEndTime(site.key) : std::nullopt;
    }
}

void VillageMap::showTimeLeft(EpochSeconds now) const {
    for (const Site& site : sites_) {
        // Without an end time `now` stands in and gives 0 seconds, which hides the countdown. A
        // finished upgrade gives 0 as well, so the badge also asks whether there is an end time.
        const std::int64_t seconds = secondsUntil(site.endTime.value_or(now), now);
        site.icon.setRaised(seconds > 0);
        site.countdown.setVisible(seconds > 0);
        site.timeLeft.setText(time_format::timeLeftNumber(seconds));
        site.completeBadge.setVisible(site.endTime && seconds == 0);
    }
}

}  // namespace brivo
