#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mahjong/pattern.h"
#include "mahjong/stacked_wall.h"
#include "mahjong/table.h"

namespace brivo {

/// The names of the patterns with a blank between them, and without their padding.
std::string namesOf(const Patterns& patterns);

/// A table without luck, at which the test plays all four seats unless it sets IS_AI. Each move
/// runs the table on until it waits again.
class StackedTable : public testing::Test {
protected:
    StackedTable();

    /// Builds the table without letting any time pass.
    void build(const Deal& deal);
    void start(const Deal& deal);
    void runUntilWaiting();

    void discard(SeatName seat, std::string_view letter);
    void answer(SeatName seat, BidAction action, std::string_view data = "");

    /// What the table waits for: "R discards", "T: pung 555, win", "over" or "running".
    std::string waitingFor() const;

    /// "R from T: 門清 平胡", "R: 自摸", "drawn" or "not over".
    std::string outcome() const;

    const SeatTiles& tilesAt(SeatName seat) const { return table->seat(seat).tiles(); }

    VirtualScheduler scheduler;
    Random random{1};
    Globals globals;
    std::optional<Table> table;

private:
    SeatName banker_ = B;
};

}  // namespace brivo
