#include "mahjong/table.h"

namespace brivo {

// The seats take their tiles as they are built, so the deal runs B, R, T, L whoever is the banker.
Table::Table(const TableSetup& setup)
    : board_(setup.scheduler, setup.random, setup.globals,
             setup.wall ? *setup.wall : buildWall(setup.random)),
      dealer_(board_, seats_),
      seats_{{{buildSeat(SeatName::B, setup), buildSeat(SeatName::R, setup),
               buildSeat(SeatName::T, setup), buildSeat(SeatName::L, setup)}}} {
    board_.scheduleStep(board_.speed(), [this, banker = setup.banker] {
        seats_[banker].drawing(Seat::DrawKind::Regular);
    });
}

bool Table::pickNextTile(Tile tile) {
    if (isOver() || tile < FIRST_TILE || tile > LAST_TILE) return false;
    board_.wall.putOnTop(tile);
    return true;
}

Seat Table::buildSeat(SeatName name, const TableSetup& setup) {
    return {board_, dealer_, seats_, name, setup.dealOrder[name], name == setup.banker};
}

}  // namespace brivo
