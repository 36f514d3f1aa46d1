#pragma once

#include "platform/display/group.h"

namespace brivo {

struct Game;

/// The bar along the bottom of the lobby, which leads to the screens around it. Its dots follow the
/// player record for as long as it exists.
void addBottomView(const Game& game, const Group& parent);

}  // namespace brivo
