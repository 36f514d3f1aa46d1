#pragma once

#include <span>
#include <string>

#include "mahjong/settlement.h"

namespace brivo {

/// One sentence on a settled hand, from the player's point of view.
std::string shareTitle(const ScoringResult& result, bool isSelfDraw);

/// The rows' labels joined by "、", without the spaces that pad short names on screen.
std::string scoringMessage(std::span<const ScoringRow> rows);

}  // namespace brivo
