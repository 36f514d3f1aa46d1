#pragma once

#include "core/color.h"

// Colours that more than one screen uses.

namespace brivo {

inline constexpr Color GREEN{0, 0.5, 0};
inline constexpr Color RED{1, 0, 0};
inline constexpr Color YELLOW{1, 1, 0};
inline constexpr Color CYAN{0, 1, 1};
inline constexpr Color LIGHT_BLUE{0, 0.7, 1};
inline constexpr Color CREAM{0.977, 0.977, 0.883};

}  // namespace brivo
