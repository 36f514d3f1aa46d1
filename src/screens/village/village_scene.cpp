/*
 * Connects the map and the panel to the village's server dealings. Taps select a building or start
 * an action; accepted answers come back through onChange and redraw both views. Between answers a
 * timer refreshes the remaining times every 100 ms.
 */
#include "screens/village/village_scene.h"

#include "services/player/mj_player_info.h"

namespace brivo {

void VillageScene::build(const Group& centre) {
    map_.emplace(centre);
    panel_.emplace(centre);

    centre.keep(map_->onTap.listen([this](BuildingKey key) { select(key); }));
    centre.keep(map_->onSpeedUp.listen([this](BuildingKey key) {
        // Selects first, so that the panel shows the building whose speed-up is being bought.
        select(key);
        village_.speedUp(key);
    }));
    centre.keep(panel_->onUpgrade.listen([this] { village_.upgrade(selected_); }));
    centre.keep(panel_->onSpeedUp.listen([this] { village_.speedUp(selected_); }));
    centre.keep(panel_->onComplete.listen([this] { village_.complete(selected_); }));
}

void VillageScene::enter() {
    // Listens before refresh() is called, so the answer to it finds a listener.
    village_.onChange.listen([this] { redraw(); }).addTo(whileShown());
    game().scheduler.every(100ms, [this] { showTimeLeft(); }).addTo(whileShown());

    // Drawn at once from what is known, or the buttons would act on another building than is shown.
    selected_ = BuildingKey::GoldBox;
    panel_->setPlayerLevel(game().player.getLevel());
    redraw();
    village_.refresh();
}

void VillageScene::select(BuildingKey key) {
    const auto& info = village_.info();
    if (!info || info->access(key, game().player.getLevel()) == BuildingAccess::Locked) return;
    selected_ = key;
    redraw();
}

void VillageScene::redraw() {
    const auto& info = village_.info();
    if (!info) return;
    panel_->changeBuilding(selected_, *info, game().player.getLevel());
    map_->changeBuildings(*info, game().player.getLevel());
    // Needed at once: a freshly drawn panel has both upgrade buttons visible until the time left
    // is known.
    showTimeLeft();
}

void VillageScene::showTimeLeft() const {
    panel_->showTimeLeft(game().scheduler.now());
    map_->showTimeLeft(game().scheduler.now());
}

}  // namespace brivo
