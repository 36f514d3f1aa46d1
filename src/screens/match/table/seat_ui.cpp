/*
 * Draws one seat and passes the player's touches on to the table. The fittings are made once,
 * while each reload lays the seat out afresh from the table's state and hands the rows to their
 * displays. Only the free row and the drawn tile react to touch, and both share one highlight that
 * moves to the tile under the finger.
 */
#include "screens/match/table/seat_ui.h"

#include "screens/match/table/seat_geometry.h"
#include "screens/match/table/seat_rows.h"
#include "ui/palette.h"

namespace brivo {

// The order of the members matters. The fittings read the table and the name and assign the ready
// mark, so these three must be declared before the view, or the mark would be reset after it was
// set.
SeatUi::SeatUi(const Group& parent, const Globals& globals, Table& table, SeatName name)
    : table_(table),
      name_(name),
      view_(addFittings(parent)),
      discardSpot_(view_, globals),
      flowers_(view_, globals),
      melds_(view_, globals),
      freeRow_(view_, globals, touchHandler()),
      drawSpot_(view_, globals, touchHandler()),
      kongTops_(view_, globals) {
    // Nearer tiles cover the tails of those behind them, and this seat's melds are its nearest.
    if (name == SeatName::R) {
        // Each call puts its row above the previous one, so the kong tops end up in front.
        for (const TileRow* row : {&freeRow_, &melds_, &kongTops_}) row->view().toFront();
    }
    // Added after the reordering, so that the highlight lies above the tiles.
    addTouchHighlight();
    reload();
}

void SeatUi::reload() {
    const Seat& seat = table_.seat(name_);
    // Once the table is over, the hand is laid out face up.
    const SeatRows rows = layOutSeat(name_, seat, table_.isOver());
    discardSpot_.show(rows.discardSpot);
    flowers_.show(rows.flowers);
    melds_.show(rows.melds);
    freeRow_.show(rows.freeRow);
    drawSpot_.show(rows.drawSpot);
    kongTops_.show(rows.kongTops);
    listeningHint_.setVisible(seat.isListening());
}

Group SeatUi::addFittings(const Group& parent) {
    const SeatGeometry& geometry = seatGeometry(name_);
    const Group view = parent.addGroup();
    view.addImage("img/tile_container_bg_zone0.png", geometry.rackSize)
        .at(geometry.rack)
        .rotated(geometry.rackRotation)
        .setScale(1, geometry.isRackMirrored ? -1 : 1);

    const Size mark{geometry.markSide, geometry.markSide};
    if (table_.seat(name_).isBanker()) {
        view.addImage("img/banker.png", mark).at(geometry.bankerMark);
    }
    // Made for each seat and placed from the banker's spot even if no banker's mark is there.
    // Reloading only shows or hides it.
    listeningHint_ =
        view.addImage("img/listening.png", mark).at(geometry.bankerMark + geometry.toListeningHint);
    return view;
}

TileRow::TileTouchHandler SeatUi::touchHandler() {
    // The handler holds a pointer to this object, which must therefore stay where it is.
    return std::bind_front(&SeatUi::touch, this);
}

bool SeatUi::touch(const PlacedTile& placed, const Touch& touch) {
    const Tile tile = placed.look.tile;
    if (touch.isDown() && table_.seat(name_).canDiscard(tile)) {
        touchHighlight_.at(placed.position).setVisible(true);
    } else if (touchHighlight_.position() == placed.position) {
        // A tile may hear that the finger has left it after its neighbour has taken the highlight.
        touchHighlight_.setVisible(false);
    }
    if (touch.phase == Touch::Phase::Ended) table_.discard(name_, tile);
    return true;
}

void SeatUi::addTouchHighlight() {
    const Size size = tileSize(name_);
    const double edge = 0.1 * size.width;
    touchHighlight_ = view_.addRect(size, YELLOW.withAlpha(0.2), edge)
                          .stroked(edge, RED.withAlpha(0.5))
                          .anchored(TOP_LEFT)
                          .hidden();
}

}  // namespace brivo
