#pragma once

#include <optional>

#include "screens/panels/meta_scene.h"
#include "screens/village/building_panel.h"
#include "screens/village/village.h"
#include "screens/village/village_map.h"

namespace brivo {

/// The screen on which buildings are upgraded: their map, and a panel for the selected one.
class VillageScene : public MetaScene {
public:
    explicit VillageScene(const Game& game) : MetaScene(game), village_(game) {}

private:
    void build(const Group& centre) override;
    void enter() override;

    void select(BuildingKey key);
    void redraw();
    void showTimeLeft() const;

    Village village_;
    std::optional<VillageMap> map_;
    std::optional<BuildingPanel> panel_;
    BuildingKey selected_ = BuildingKey::GoldBox;
};

}  // namespace brivo
