#pragma once

#include "services/game.h"

namespace brivo {

enum class GetCoinFilter { All, Diamond, Coin };

/// Opens the board that lists the ways to more coins and diamonds, on the tab `defaultType`. It
/// lies above every scene, takes the place of an earlier one, and is closed by the back key.
Group showGetCoinView(const Game& game, GetCoinFilter defaultType = GetCoinFilter::All);

}  // namespace brivo
