#pragma once

#include "core/globals.h"
#include "mahjong/score_bundle.h"
#include "platform/display/group.h"

namespace brivo {

/// A winning hand laid open: the melds, the free tiles and, set apart, the winning tile. The
/// group's origin is the top left corner of the first tile.
Group addWinningHandRow(const Group& parent, const Globals& globals, const WinningTiles& tiles);

}  // namespace brivo
