#pragma once

#include <string>

#include "core/exp_value.h"
#include "platform/display/group.h"

// How coins won or lost are shown, on the result screens and in the battle log.
namespace brivo {

/// "+1,200", "-1,200" or "0".
std::string gainText(const ExpValue& gain);

/// Yellow for a gain and red for a loss.
Color gainColor(const ExpValue& gain, Color whenZero);

/// The seal of a win, a loss or a draw.
Image addGainIcon(const Group& parent, const ExpValue& gain);

}  // namespace brivo
