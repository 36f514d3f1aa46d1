#pragma once

#include <optional>

#include "core/globals.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "mahjong/table_events.h"
#include "mahjong/wall.h"

namespace brivo {

/// What the seats and the dealer of one hand share: wall and pond, the pace, and the ending.
class Board {
public:
    Board(Scheduler& scheduler, Random& random, const Globals& globals, Tiles wall)
        : random(random), globals(globals), wall(std::move(wall)), scheduler_(scheduler) {}

    Random& random;
    const Globals& globals;
    Wall wall;
    Tiles pond;
    TableEvents events;

    /// The unit of most delays. The player may change it in mid-hand.
    Millis speed() const { return globals.AI_SPEED; }

    /// A hand is one chain of steps, so no more than one is ever pending.
    void scheduleStep(Millis delay, Callback step);

    bool isOver() const { return isOver_; }
    const std::optional<Win>& win() const { return win_; }

    void endWon(Win win);
    void endTied();

private:
    Scheduler& scheduler_;
    Disposable nextStep_;
    bool isOver_ = false;
    std::optional<Win> win_;
};

}  // namespace brivo
