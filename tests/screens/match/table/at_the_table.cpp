/*
 * Plays stacked hands at the table for the tests built on it. deal(), discard() and answer()
 * finish in runUntilWaiting(), which lets time pass until a seat must act or the hand is over, and
 * then compares the screen with the rules. deal() also launches the game when needed, so it
 * normally comes first.
 */
#include "screens/match/table/at_the_table.h"

#include <utility>

namespace brivo {
namespace {

constexpr Tile BACK = 0;

Tiles framesOf(const std::vector<Sighting>& sightings) {
    Tiles frames;
    for (const Sighting& seen : sightings) frames.push_back(seen.frame);
    return frames;
}

Tiles whatMayBeSeen(const SeatTiles& tiles, bool isOwn, bool isOver) {
    Tiles seen = tiles.melds.tiles();
    for (const Kong& kong : tiles.melds.kongs) {
        if (kong.isConcealed && !isOver) {
            // Covers the copies from the first match onwards, which relies on a kong's four tiles
            // lying side by side. An own kong of 2 becomes three backs and one 2; another seat's
            // becomes four backs.
            std::fill_n(std::ranges::find(seen, kong.tile), isOwn ? 3 : 4, BACK);
        }
    }
    seen.insert(seen.end(), tiles.flowers.begin(), tiles.flowers.end());
    for (Tile tile : tiles.freeRow) seen.push_back(isOwn || isOver ? tile : BACK);
    if (tiles.drawn) seen.push_back(isOwn || isOver || tiles.isDrawnOpen ? *tiles.drawn : BACK);
    if (tiles.discarded) seen.push_back(*tiles.discarded);
    // Tiles are compared per seat regardless of their order, so the caller sorts the drawn frames
    // as well.
    std::ranges::sort(seen);
    return seen;
}

}  // namespace

void AtTheTable::deal(const Deal& deal) {
    // exchange() returns the old value, so only the first deal launches; later ones sit down in
    // the running game.
    if (!std::exchange(isLaunched_, true)) launchToQuietLobby();
    sitDown(stackWall(deal), {.round = static_cast<int>(deal.banker) + 1});
    runUntilWaiting();
}

void AtTheTable::runUntilWaiting() {
    advanceUntil([this] { return awaitedSeat() || table().isOver(); });
    expectMirrorsTheRules();
}

void AtTheTable::discard(std::string_view letter) {
    tapTile(tileOf(letter));
    runUntilWaiting();
}

void AtTheTable::answer(BidAction action) {
    tapAnswer(action);
    runUntilWaiting();
}

void AtTheTable::waitForEndPrompt() {
    advanceUntil([this] { return showsText("查看牌局"); });
    settle();
}

int AtTheTable::timesPlayed(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(audio.played, sound));
}

std::vector<int> AtTheTable::glyphs(const std::string& sheet) const {
    return framesOf(images("img/an_playhint" + sheet + ".png"));
}

void AtTheTable::expectMirrorsTheRules() const {
    const TableUi& ui = tableScene().tableUi();
    // The pond is compared unsorted, so its order must match too.
    EXPECT_EQ(framesOf(tilesIn(ui.pondView())), table().pond());
    for (SeatName seat : SEAT_NAMES) {
        Tiles drawn = framesOf(tilesIn(ui.seatView(seat)));
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, whatMayBeSeen(table().seat(seat).tiles(), seat == B, table().isOver()))
            << "at seat " << seatLetter(seat);
    }
}

void AtTheTable::screenshots(const std::string& name) {
    // The design size comes last, which leaves the window in its usual shape for the taps that
    // follow.
    const std::pair<std::string, Size> shapes[] = {
        {"_4x3", {1440, 1080}}, {"_21x9", {2520, 1080}}, {"", DESIGN_SIZE}};
    for (const auto& [suffix, window] : shapes) {
        probe.resizeWindow(window);
        screenshot(name + suffix);
    }
}

}  // namespace brivo
