#pragma once

#include <functional>

#include "mahjong/tile.h"
#include "platform/scenes/scene.h"

namespace brivo {

struct Game;

struct TilePickerParams {
    std::function<void(Tile)> onPick;
};

/// For debugging: an overlay scene with every tile, which closes when one is picked.
class TilePicker : public Scene {
public:
    explicit TilePicker(const Game& game) : game_(game) {}

private:
    void create() override;

    const Game& game_;
};

}  // namespace brivo
