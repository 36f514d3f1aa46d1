/*
 * Turns the rules' view of a seat into tiles with a face and a position, without drawing anything.
 * Each group of tiles goes through the same line-up along the seat's step, and a second pass then
 * corrects the kongs, whose faces and fourth tiles do not fit a plain row.
 */
#include "screens/match/table/seat_rows.h"

#include "screens/match/table/seat_geometry.h"

namespace brivo {
namespace {

constexpr int MELD_LENGTH = 3;
/// Between the melds and the free row, in tiles.
constexpr double SPACER = 0.1;

PlacedTiles lineUp(SeatName seat, const Tiles& tiles, TileFace face, Point start) {
    const Point step = seatGeometry(seat).step;
    // A negative step climbs the screen, so the last tile is topmost: of five tiles at the right
    // seat, index 4 is topmost and 0 lowest, and at the left seat the reverse. With no tiles the
    // subtraction wraps around, but the loop then never uses the result.
    const std::size_t topmost = step.y < 0 ? tiles.size() - 1 : 0;
    const std::size_t lowest = tiles.size() - 1 - topmost;
    const bool isColumn = step.y != 0;

    PlacedTiles row;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileLook look{.tile = tiles[i],
                            .face = face,
                            .seat = seat,
                            .hasHead = isColumn && i != topmost,
                            .hasTail = isColumn && i == lowest};
        row.push_back({look, start + step * static_cast<double>(i)});
    }
    return row;
}

// Lets a spot that may be empty pass through the same line-up as a row.
Tiles tilesIn(std::optional<Tile> spot) {
    return spot ? Tiles{*spot} : Tiles{};
}

// The kongs must come first, three tiles each, because finishKongs walks the row from its start in
// the same order.
Tiles meldRow(const Melds& melds) {
    Tiles row;
    for (const Kong& kong : melds.kongs) row.insert(row.end(), MELD_LENGTH, kong.tile);
    for (Tile pung : melds.pungs) row.insert(row.end(), MELD_LENGTH, pung);
    for (const Run& chow : melds.chows) row.insert(row.end(), chow.begin(), chow.end());
    return row;
}

void finishKongs(SeatRows& rows, SeatName seat, const std::vector<Kong>& kongs, bool isRevealed) {
    auto first = rows.melds.begin();
    for (const Kong& kong : kongs) {
        const TileFace face =
            kong.isConcealed && !isRevealed ? TileFace::Concealed : TileFace::Open;
        for (int i = 0; i < MELD_LENGTH; ++i) first[i].look.face = face;

        // The player may see what their own concealed kong is made of.
        const TileFace topFace = seat == SeatName::B ? TileFace::Open : face;
        // Subtracting from y raises the tile above the middle one of its three.
        const Point above = first[1].position - Point{0, seatGeometry(seat).kongRaise};
        rows.kongTops.push_back(lineUp(seat, {kong.tile}, topFace, above).front());
        first += MELD_LENGTH;
    }
}

}  // namespace

SeatRows layOutSeat(SeatName name, const Seat& seat, bool isRevealed) {
    const SeatGeometry& geometry = seatGeometry(name);
    const SeatTiles& tiles = seat.tiles();
    const Tiles melds = meldRow(tiles.melds);
    // Two melds fill six steps, so the free row starts 6.1 steps from the hand's corner. Without
    // melds it still starts 0.1 steps in.
    const Point afterMelds =
        geometry.hand + geometry.step * (static_cast<double>(melds.size()) + SPACER);
    const TileFace handFace = isRevealed ? TileFace::Open : TileFace::Upright;
    const TileFace drawnFace = tiles.isDrawnOpen ? TileFace::Open : handFace;

    SeatRows rows{
        .discardSpot = lineUp(name, tilesIn(tiles.discarded), TileFace::Open, geometry.discardSpot),
        .flowers = lineUp(name, tiles.flowers, TileFace::Open, geometry.flowerRow),
        .melds = lineUp(name, melds, TileFace::Open, geometry.hand),
        .freeRow = lineUp(name, tiles.freeRow, handFace, afterMelds),
        .drawSpot = lineUp(name, tilesIn(tiles.drawn), drawnFace, geometry.drawSpot)};
    // Has to follow the line-up, which laid all melds open, since it overwrites the faces of the
    // kongs in place.
    finishKongs(rows, name, tiles.melds.kongs, isRevealed);
    // Greying a computer's tiles would give them away.
    for (PlacedTile& placed : rows.freeRow) {
        placed.isEnabled = seat.isAi() || tiles.isEnabled(placed.look.tile);
    }
    return rows;
}

}  // namespace brivo
