#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/exp_value.h"
#include "platform/display/group.h"

// What the result of a hand and the settlement of a game have in common.

namespace brivo {

struct Game;

inline constexpr Size RESULT_BUTTON_SIZE{340, 130};

/// "+1,200", "-1,200" or "0".
std::string gainText(const ExpValue& gain);
/// Yellow for a gain and red for a loss.
Color gainColor(const ExpValue& gain, Color whenZero);

/// The button saves a picture of the current scene, hands its path to `share`, and counts the
/// share. The path is empty when the picture could not be saved.
Image addShareButton(const Game& game, const Group& parent,
                     std::function<void(const std::filesystem::path& picture)> share);

}  // namespace brivo
