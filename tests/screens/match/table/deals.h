#pragma once

#include "mahjong/stacked_wall.h"

namespace brivo {

/// Sixteen tiles that wait for a 東 alone.
inline constexpr std::string_view WAITS_FOR_EAST = "123 456 ABC DEF JKL S";

/// The player's first draw wins.
inline constexpr Deal SELF_DRAWN{.b = WAITS_FOR_EAST, .draws = "S"};

/// The player's first draw is the last of the wall.
inline constexpr Deal DRAWN{.draws = "9", .endsWall = true};

}  // namespace brivo
