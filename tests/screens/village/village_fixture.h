#pragma once

#include "screens/screen_test.h"
#include "screens/village/building_catalogue.h"
#include "screens/village/village_pictures.h"

namespace brivo {

/// A new player in the lobby, and the taps that the village takes.
struct VillageFixture : ScreenTest {
    static constexpr double START_COINS = 30'000;

    VillageFixture() { launchToQuietLobby(); }

    void enter() { tapImage("img/lobby/btn_upgrade.png"); }
    void press(const std::string& picture) { tapImage(villagePicture(picture)); }
    std::size_t shown(const std::string& picture) const {
        return images(villagePicture(picture)).size();
    }

    /// Waits until the server knows of it too.
    void reachLevel(int level) {
        player().setExp(static_cast<double>(getExpByLevel(level)));
        settle();
    }

    /// Drags the map until the building is in view, and taps it.
    void select(BuildingKey key) {
        const auto dragBy = [this](double x) { drag({1400, 1060}, {1400 + x, 1060}); };
        const Point place = catalogueEntry(key).position;
        const double offset = std::clamp(place.x - 900, 0.0, 1800.0);
        dragBy(3000);
        if (offset > 0) dragBy(-offset);
        tapAt(Point{900 - offset, 170} + place);
    }

    void upgrade(BuildingKey key) {
        select(key);
        press("left/upgrade_btn");
    }
};

}  // namespace brivo
