/*
 * Creates the four seats and the pond, fits them to the window and refreshes them as the table
 * reports changes. Layout runs from the player's seat outwards, each step using the sizes that the
 * earlier ones returned, so the order of the steps in arrange cannot be changed freely. A change
 * at one seat reloads that seat alone, while the opening of the hands reloads all four.
 */
#include "screens/match/table/table_ui.h"

#include <algorithm>

#include "screens/match/table/info_bar.h"
#include "screens/match/table/seat_geometry.h"

namespace brivo {
namespace {

using enum SeatName;

constexpr double LEAST_TOP_SCALE = 0.4;
/// In a window wider than 21:9 the bottom seat stops growing, so that the pond keeps its room.
constexpr double BOTTOM_HEIGHT_SHARE = 0.5;

// The smaller ratio wins, so the whole size fits: 200 by 100 in a room of 300 by 300 gives 1.5.
double scaleToFit(Size size, Size room) {
    return std::min(room.width / size.width, room.height / size.height);
}

Size areaOf(SeatName seat) {
    return seatGeometry(seat).area;
}

}  // namespace

TableUi::TableUi(const Group& parent, const Globals& globals, Table& table)
    : view_(parent.addGroup()),
      pond_(view_, globals),
      seats_{{{{view_, globals, table, B},
               {view_, globals, table, R},
               {view_, globals, table, T},
               {view_, globals, table, L}}}} {
    // The bottom seat is created first and would otherwise lie behind the side seats, which reach
    // down into its area.
    seatView(B).toFront();
    view_.layOut([this](const Rect& screen) { arrange(screen); });
    follow(table.events());
}

void TableUi::follow(TableEvents& events) {
    view_.keep(events.onSeatChanged.listen([this](SeatName seat) { seats_[seat].reload(); }));
    view_.keep(
        events.onDiscardTile.listen([this](SeatName, Tile tile) { pond_.discardTile(tile); }));
    view_.keep(events.onOpening.listen([this] {
        for (SeatUi& seat : seats_) seat.reload();
    }));
}

// The player's seat comes first, then the side seats and the pond. The top seat gets what is left.
void TableUi::arrange(const Rect& screen) const {
    // The room starts below the information bar, whereas the bottom seat's scale is measured
    // against the full screen height.
    const Rect room{screen.left, screen.top + InfoBar::SIZE.height, screen.width,
                    screen.height - InfoBar::SIZE.height};
    const double bottomScale =
        scaleToFit(areaOf(B), {screen.width, BOTTOM_HEIGHT_SHARE * screen.height});
    const Size bottom = place(B, bottomScale, BOTTOM, room.at(BOTTOM));

    // Only the bottom rack is subtracted, not the whole seat, so the side seats run on beside the
    // player's upper row.
    const double sideHeight = room.height - bottomScale * seatGeometry(B).rackSize.height;
    const Size right = place(R, sideHeight / areaOf(R).height, TOP_RIGHT, room.at(TOP_RIGHT));
    const Size left = place(L, sideHeight / areaOf(L).height, TOP_LEFT, room.at(TOP_LEFT));

    const Size middle{room.width - left.width - right.width, room.height - bottom.height};
    // The pond is sized as if the top seat had its least scale. With 600 of height, a top seat of
    // 200 and a pond of 400, the pond may use 520 and reaches 1.3, leaving the top seat 0.4. If
    // the width holds the pond to 1.1, 160 remain and the top seat grows to 0.8.
    const double pondScale = scaleToFit(
        DiscardUi::size(), {middle.width, middle.height - LEAST_TOP_SCALE * areaOf(T).height});
    const double topScale =
        scaleToFit(areaOf(T), {middle.width, middle.height - pondScale * DiscardUi::size().height});
    const Size top = place(T, std::clamp(topScale, LEAST_TOP_SCALE, 1.0), TOP, room.at(TOP));

    // Halfway between the top seat's lower edge and the bottom seat's upper edge: for heights of
    // 80 and 600 that is 340 below the room's top.
    pondView().scaled(pondScale).at(room.at(TOP) + Point{0, (top.height + middle.height) / 2});
}

Size TableUi::place(SeatName seat, double scale, Anchor anchor, Point point) const {
    const Size size = areaOf(seat) * scale;
    const Rect area{0, 0, size.width, size.height};
    // A seat is positioned by its centre, so the distance from anchor to centre is added. For a
    // bottom anchor and a height of 200, the centre lands 100 above the point.
    seatView(seat).scaled(scale).at(point + area.centre() - area.at(anchor));
    return size;
}

}  // namespace brivo
