#pragma once

#include "screens/match/table/table_scene.h"
#include "support/game_driver.h"

namespace brivo {

/// A player at the table, who plays by taps.
class TableDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Goes straight to a new table. Without a stacked wall, one is shuffled.
    void sitDown(std::optional<Tiles> stackedWall = {}, const RoundData& roundData = {});

    const TableScene& tableScene() const;
    const Table& table() const { return tableScene().table(); }
    /// The seat whose discard or answer the table waits for.
    std::optional<SeatName> awaitedSeat() const;

    /// One picture for each tile in `view`, in the order of painting. A back has the frame 0.
    std::vector<Sighting> tilesIn(const Group& view) const;
    /// The last one painted, so the drawn tile rather than its like in the hand.
    Sighting findTile(Tile tile, SeatName seat = SeatName::B) const;
    void tapTile(Tile tile) { tapAt(findTile(tile).bounds.centre()); }
    /// In the claim dialog. Of several rows of the same action, the first.
    void tapAnswer(BidAction action);

    /// Makes the move that a computer would, if the table waits for the bottom seat.
    void playLikeAComputer();
};

}  // namespace brivo
