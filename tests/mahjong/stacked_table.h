#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mahjong/letters.h"
#include "mahjong/pattern.h"
#include "mahjong/table.h"

namespace brivo {

using enum SeatName;

/// Sixteen tiles that can claim nothing and are far from ready.
inline constexpr std::string_view SCATTERED = "147 ADG JMP STUV WXY";

/// A stacked wall: what each seat is dealt, flowers included, and then the draws in order.
struct Deal {
    std::string_view b = SCATTERED;
    std::string_view r = SCATTERED;
    std::string_view t = SCATTERED;
    std::string_view l = SCATTERED;
    std::string_view draws;
    /// The last of `draws` is the last drawable tile.
    bool endsWall = false;
    SeatName banker = B;
};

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
