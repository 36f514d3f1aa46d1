#pragma once

#include "platform/display/group.h"

namespace brivo {

struct Game;

inline constexpr Size TOP_BAR_SIZE{1920, 162};

/// The one picture that every player is shown with.
inline constexpr auto AVATAR = "img/lobby/avatar.png";

/// The strip along the top of the screen: who the player is and what they own. It follows the
/// player record for as long as it exists.
Group addTopBar(const Game& game, const Group& parent);

}  // namespace brivo
