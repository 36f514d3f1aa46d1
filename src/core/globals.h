#pragma once

#include "core/exp_value.h"
#include "core/stake_level.h"
#include "core/time.h"

namespace brivo {

/// The switches and stakes that a whole run shares. The application owns the one instance.
struct Globals {
    /// Launch and request dumps, and the table's pointers, chances and tile picker.
    bool ISDEBUG = false;
    /// Every tile carries its name.
    bool SHOW_TILE = false;
    /// The three other seats play by themselves.
    bool IS_AI = true;

    /// The base delay of the table; follows the player's speed setting.
    Millis AI_SPEED = 200ms;

    /// Chances of a lucky draw, without and with waits in the hand. Set anew for every hand.
    double AI_PROB = 0.8;
    double AI_FINAL_PROB = 0.2;
    double MY_PROB = 0.2;
    double MY_FINAL_PROB = 0.05;

    ExpValue MY_BEGIN_SCORE = 30000;

    /// The stakes of the stage being played. Set by the stage picker.
    GameLevel GAME_LEVEL;
    ExpValue AI_BEGIN_SCORE = 10000;
    ExpValue BASE_SCORE = 300;
    ExpValue SCORE_PER_POINT = 100;

    /// The chance, drawn for each seat and hand, that a computer may declare a ready hand.
    double LISTEN_RATE = 0.5;
    /// No win on the replacement tile of a kong that was claimed from a discard.
    bool EXPOSED_KONG_CANNOT_WIN = true;
};

}  // namespace brivo
