/*
 * Plays at a real table scene by looking for painted pictures and tapping where they are.
 * sitDown() puts a fresh table scene in place, and the reading methods start from whichever scene
 * is current, so a test has to sit down first. Choices come from the table's own state, while the
 * taps go to places found on the screen.
 */
#include "support/table_driver.h"

#include <algorithm>
#include <stdexcept>

#include "mahjong/computer_play.h"
#include "screens/match/match_params.h"
#include "services/seats/game_manager.h"

namespace brivo {

void TableDriver::sitDown(std::optional<Tiles> stackedWall, const RoundData& roundData) {
    SceneManager& scenes = game().scenes;
    game().gameManager.allocate_AI();
    scenes.removeScene(scene::TABLE);
    // The wall is captured by value, so the scene can still be built from it after sitDown() has
    // returned.
    scenes.define(scene::TABLE, [this, stackedWall] {
        return std::make_unique<TableScene>(game(), stackedWall);
    });
    scenes.gotoScene(scene::TABLE, {.params = HandParams{roundData}});
}

const TableScene& TableDriver::tableScene() const {
    // The cast is to a reference, so it throws std::bad_cast while another kind of scene is
    // current.
    return dynamic_cast<const TableScene&>(*game().scenes.current());
}

std::optional<SeatName> TableDriver::awaitedSeat() const {
    for (SeatName seat : SEAT_NAMES) {
        if (table().seat(seat).offer() || table().seat(seat).awaitsDiscard()) return seat;
    }
    return std::nullopt;
}

std::vector<Sighting> TableDriver::tilesIn(const Group& view) const {
    std::vector<Sighting> tiles;
    for (const Sighting& seen : probe.look(view)) {
        if (!seen.image.starts_with("img/mj_tile_")) continue;
        // Of the pictures that make up a side seat's tile, the last is its top.
        if (!tiles.empty() && tiles.back().object.parent() == seen.object.parent()) {
            tiles.pop_back();
        }
        tiles.push_back(seen);
    }
    return tiles;
}

Sighting TableDriver::findTile(Tile tile, SeatName seat) const {
    std::vector<Sighting> found = tilesIn(tableScene().tableUi().seatView(seat));
    // The frame is compared with the tile itself, and the path must contain "upright", so other
    // pictures of the same tile are left out.
    std::erase_if(found, [tile](const Sighting& seen) {
        return seen.frame != tile || seen.image.find("upright") == std::string::npos;
    });
    if (found.empty()) throw std::runtime_error("no tile " + std::string(TILE_NAMES[tile]));
    return found.back();
}

void TableDriver::tapAnswer(BidAction action) {
    const std::map<BidAction, std::string> pictures{
        {BidAction::Chow, "chow_btn01"},         {BidAction::Pung, "pung_btn01"},
        {BidAction::Kong, "kong_btn01"},         {BidAction::Win, "win_btn01"},
        {BidAction::Listening, "listening_btn"}, {BidAction::Cancel, "cancel_btn01"}};
    // When the wanted button is not on the screen, at(0) throws instead of tapping somewhere else.
    tapAt(images("img/" + pictures.at(action) + ".png").at(0).bounds.centre());
}

void TableDriver::playLikeAComputer() {
    const Seat& seat = table().seat(SeatName::B);
    // An offer is answered before a discard is considered. With neither pending, nothing is
    // tapped.
    if (seat.offer()) {
        tapAnswer(decideBid(*seat.offer()).action);
    } else if (seat.awaitsDiscard()) {
        tapTile(chooseAiDiscard(seat.tiles()));
    }
}

}  // namespace brivo
