#pragma once

#include "screens/match/match_params.h"
#include "screens/screen_test.h"
#include "services/seats/game_manager.h"

namespace brivo {

/// A player with 40,000 coins who has chosen the first stage.
struct BetweenHands : InLobby {
    BetweenHands() {
        player().setMoney(40'000);
        game().globals.GAME_LEVEL.level = stakeKey(1);
    }

    SeatRecord& seat(SeatName name) const { return game().gameManager.getPlayerBySeatName(name); }
};

}  // namespace brivo
