#pragma once

#include "mahjong/table.h"
#include "screens/match/table/hand_ui.h"

namespace brivo {

struct Game;

/// What the debug switch adds to the table: two turn pointers, of which the right one opens the
/// tile picker, and the seats' chances of a lucky draw.
class TableDebug {
public:
    TableDebug(const Group& parent, const Game& game, Table& table);
    TableDebug(const TableDebug&) = delete;
    TableDebug& operator=(const TableDebug&) = delete;

private:
    void onTurnChanged(SeatName seat);
    void showChances() const;
    void openTilePicker();
    void showSwapSign() const;

    const Game& game_;
    Table& table_;
    Group view_;
    HandUi leftPointer_;
    HandUi rightPointer_;
    /// Keeps taps from the pointers while the table plays by itself.
    Shape inputBlocker_;
    Text chances_;
};

}  // namespace brivo
