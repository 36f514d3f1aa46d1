#pragma once

#include "mahjong/pattern.h"
#include "mahjong/score_bundle.h"

namespace brivo {

/// What scoring needs to know of the game around the winning hand.
struct ScoringContext {
    /// The prevailing wind, 1-4.
    int wind = 1;
    /// The banker alone pays for this win.
    bool bankerPays = false;
    /// The banker's continuation count.
    int extension = 0;
};

namespace scoring {

/// The patterns of a winning hand, in the order in which they are shown. Never empty.
Patterns computing(const ScoreBundle& bundle, const ScoringContext& context);

}  // namespace scoring
}  // namespace brivo
