/*
 * Tests the computer's two decisions, what to discard and what to claim, as plain functions on a
 * hand or an offer, with no table behind them.
 */
#include "mahjong/computer_play.h"

#include <gtest/gtest.h>

#include "mahjong/letters.h"

namespace brivo {
namespace {

// Single tiles outside a run are given up first, the drawn one before the highest. A pair is not
// isolated: in 11 35 with a drawn 4, the run 345 leaves only the pair, so the lowest tile, 1,
// goes.
TEST(ComputerPlay, DiscardsAnIsolatedTileOrElseTheLowest) {
    const struct {
        std::string_view freeRow, drawn, restricted, discard, why;
    } cases[] = {
        {"1 55 R", "D", "", "D", "the drawn tile first"},
        {"1 55 R", "5", "", "R", "then the highest"},
        {"11 35", "4", "", "1", "the drawn tile counts towards a run"},
        {"11 9 ABC D", "C", "", "9", "runs do not cross suits"},
        {"11 78", "1", "", "8", "two thirds of a run are isolated"},
        {"2 5555 ST", "W", "", "2", "nothing is isolated beside a four"},
        {"11 22 E", "", "E", "1", "never a restricted tile"},
        {"33 66 99", "", "3366", "9", "nor as the lowest"},
    };
    for (const auto& c : cases) {
        SeatTiles tiles{.freeRow = tilesOf(c.freeRow), .restricted = tilesOf(c.restricted)};
        if (!c.drawn.empty()) tiles.drawn = tileOf(c.drawn);
        EXPECT_EQ(chooseAiDiscard(tiles), tileOf(c.discard)) << c.why;
    }
}

// The claimed tile is 4. Win comes before kong, pung and chow; among several runs the first is
// taken, so 2356 gives 2, 4, 3 with the claimed tile in the middle.
TEST(ComputerPlay, TakesTheBestKindOfOptionAndTheFirstOfIt) {
    const std::pair<std::string_view, BidChoice> cases[] = {
        {"44 SS", {BidAction::Win}},
        {"444 56 ST", {BidAction::Kong, {4, 4, 4, 4}}},
        {"44 56 STU", {BidAction::Pung, {4, 4, 4}}},
        {"2356 STU", {BidAction::Chow, {2, 4, 3}}},
        {"56 ST", {BidAction::Chow, {5, 4, 6}}},
    };
    for (const auto& [hand, choice] : cases) {
        const Offer offer{.kind = OfferKind::Discard,
                          .result = meld_manager::computing(tilesOf(hand), 4)};
        EXPECT_EQ(decideBid(offer), choice) << hand;
    }
}

}  // namespace
}  // namespace brivo
