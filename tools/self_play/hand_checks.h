#pragma once

#include "mahjong/settlement.h"
#include "mahjong/table.h"

// What must hold after every hand. A check that fails throws std::logic_error.

namespace brivo {

void require(bool holds, const char* failure);

/// The wall, the pond and the seats hold the full set between them, no more and no less.
void checkTiles(const Table& table);

/// What the winner gains, the others lose.
void checkGains(const ScoringResult& result);

}  // namespace brivo
