#pragma once

#include "core/globals.h"
#include "mahjong/tile.h"
#include "platform/display/group.h"

namespace brivo {

/// The pond: the unclaimed discards in four rows of sixteen, above a line with the stakes.
class DiscardUi {
public:
    DiscardUi(const Group& parent, const Globals& globals);

    /// Of its background, which is centred on the view's origin.
    static Size size();
    const Group& view() const { return view_; }

    /// Lays `tile` into the next slot.
    void discardTile(Tile tile) const;

private:
    const Globals& globals_;
    Group view_;
    Group tiles_;
};

}  // namespace brivo
