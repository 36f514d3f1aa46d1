#pragma once

#include <vector>

#include "screens/panels/meta_scene.h"
#include "screens/shop/diamond_tile.h"

namespace brivo {

/// Sells the catalogue's packages through the platform's store, under a banner for today's bonus.
class DiamondShopScene : public MetaScene {
public:
    using MetaScene::MetaScene;

private:
    void build(const Group& centre) override;
    void enter() override;

    void addRestoreLine();
    void update();

    Image firstPurchaseBanner_;
    Image dailyPurchaseBanner_;
    std::vector<DiamondTile> tiles_;
};

}  // namespace brivo
