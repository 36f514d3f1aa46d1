#pragma once

#include "mahjong/settlement.h"
#include "platform/display/group.h"

// The plates of the hand result screen. Each is centred on the position of what is returned.

namespace brivo {

/// A scrolling list of the patterns, with their tai and coins.
DisplayObject addPatternList(const Group& parent, const ScoringResult& result);

/// What one payer owes, line by line.
Group addTotalsBox(const Group& parent, const ScoringResult& result);

/// How the hand has left the seat of that `wind`, 1-4.
Group addSeatResultPanel(const Group& parent, const SeatResult& seat, int wind);

}  // namespace brivo
