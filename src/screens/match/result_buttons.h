#pragma once

#include <filesystem>
#include <functional>

#include "platform/display/group.h"

// The buttons below the result of a hand and below the settlement of a game.

namespace brivo {

struct Game;

inline constexpr Size RESULT_BUTTON_SIZE{340, 130};

/// The button saves a picture of the current scene, hands its path to `share`, and counts the
/// share. The path is empty when the picture could not be saved.
Image addShareButton(const Game& game, const Group& parent,
                     std::function<void(const std::filesystem::path& picture)> share);

}  // namespace brivo
