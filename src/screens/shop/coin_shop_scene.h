#pragma once

#include "screens/panels/meta_scene.h"

namespace brivo {

/// Sells coins for diamonds. The packs grow with the stage that the player's coins qualify for.
class CoinShopScene : public MetaScene {
public:
    using MetaScene::MetaScene;

private:
    void build(const Group& centre) override;
};

}  // namespace brivo
