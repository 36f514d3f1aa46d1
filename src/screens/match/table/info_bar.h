#pragma once

#include "mahjong/round_data.h"
#include "platform/display/group.h"

namespace brivo {

/// The bar at the top of the table: which hand this is, the banker's continuations and the tiles
/// left, between the menu button and the info button.
class InfoBar {
public:
    static constexpr Size SIZE{1000, 84};

    InfoBar() = default;
    InfoBar(const Group& parent, const RoundData& roundData, Callback onMenu, Callback onInfo);

    void setLeftTileNum(int count) const { leftTileNum_.setText(std::to_string(count)); }

private:
    Text leftTileNum_;
};

}  // namespace brivo
