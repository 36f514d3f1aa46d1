/*
 * Holds a hand to one pending step and one ending, and tells the listeners of the ending after its
 * state has been set.
 */
#include "mahjong/board.h"

#include <cassert>

namespace brivo {

void Board::scheduleStep(Millis delay, Callback step) {
    assert(!isOver_ && nextStep_.isDisposed());
    nextStep_ = scheduler_.after(delay, std::move(step));
}

void Board::endWon(Win win) {
    assert(!isOver_ && nextStep_.isDisposed());
    isOver_ = true;
    win_ = std::move(win);
    events.onWinning.emit(*win_);
    events.onOpening.emit();
}

void Board::endTied() {
    assert(!isOver_ && nextStep_.isDisposed());
    isOver_ = true;
    // Here the opening comes first; after a win it follows the announcement.
    events.onOpening.emit();
    events.onTied.emit();
}

}  // namespace brivo
