/*
 * Plays single hands at the table through touches and keys, then compares the rules' state with
 * what the screen shows. A test first changes settings, since the deal works with them, then lays
 * out hands and wall with deal() or sitDown(), and lets the scheduler run through advance(),
 * advanceUntil() or runUntilWaiting(). Tiles are found as sightings on the screen and touched at
 * their centres, so layout, hit areas and turn order are exercised together. Sounds counted by
 * timesPlayed() serve as signs that a move has happened.
 */
#include "screens/match/table/at_the_table.h"
#include "services/seats/game_manager.h"
#include "ui/palette.h"

namespace brivo {
namespace {

using enum Touch::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

class TablePlay : public AtTheTable {
protected:
    /// Whether the highlight lies on the tile, going by the red edge at its left.
    bool isHighlighted(const Sighting& tile) {
        // The sample lies two units inside the left edge, where the highlight is red. Red has to
        // exceed green by more than 0.3, so a pale tile face, with both about equal, does not
        // count.
        const Color edge = probe.colorAt(tile.bounds.at(LEFT) + Point{2, 0});
        return edge.red - edge.green > 0.3;
    }
};

TEST_F(TablePlay, TheBarAndThePondTellTheHandAndTheStakes) {
    // The plug-in has to be in place before the launch, so that its list of calls covers the whole
    // run of the game.
    plugin.emplace();
    launchToQuietLobby();
    game().globals.GAME_LEVEL.level = stakeKey(1);
    // Winds count from 1 for 東, so wind 3 and round 2 give 西風南局. Round 2 also moves the banker's
    // mark to the second seat, on the right of the screen.
    sitDown(stackWall({.draws = "9"}), {.wind = 3, .round = 2, .extension = 2});
    EXPECT_THAT(texts(),
                ElementsAre("底︰ 600", "第 1 關", "台︰ 200", "西風南局", "連莊數:2", "餘　　牌"));
    EXPECT_THAT(plugin->calls, testing::Contains("logEvent game_start "));
    EXPECT_GT(findImage("img/banker.png").bounds.left, 1700) << "the second seat is the banker";

    // ElementsAre above allows no further text, so the 8 may appear only after the table has run
    // for a moment.
    advance(200ms);
    EXPECT_EQ(findText("8").color, CYAN);
}

// Follows one finger over the hand: the highlight belongs to the tile now under it, not to the one
// where the touch began, and the place of lifting decides the discard.
TEST_F(TablePlay, TheHighlightFollowsTheFingerAndLiftingItDiscards) {
    deal({.draws = "9"});
    const Sighting first = findTile(tileOf("1"));
    const Sighting second = findTile(tileOf("4"));

    probe.touch({Began, first.bounds.centre()});
    EXPECT_TRUE(isHighlighted(first));
    probe.touch({Moved, SCREEN_CENTRE});
    EXPECT_FALSE(isHighlighted(first));
    probe.touch({Moved, second.bounds.centre()});
    EXPECT_TRUE(isHighlighted(second));
    // A cancelled touch takes the highlight away but is no lift: the seat B must still be waited
    // for.
    probe.touch({Cancelled, second.bounds.centre()});
    EXPECT_FALSE(isHighlighted(second));
    EXPECT_EQ(awaitedSeat(), B);

    probe.touch({Began, first.bounds.centre()});
    probe.touch({Moved, second.bounds.centre()});
    probe.touch({Ended, second.bounds.centre()});
    EXPECT_FALSE(isHighlighted(second));
    // This tap comes before any time has passed since the discard. It must not throw a second
    // tile, hence the single sound and the 4 as the one discarded tile below.
    tapAt(first.bounds.centre());
    advance(100ms);
    EXPECT_EQ(myTiles().discarded, tileOf("4"));
    EXPECT_EQ(timesPlayed("discard1"), 1);
}

TEST_F(TablePlay, TouchesMoveNoTileOfAComputerNorOneUnderAWindow) {
    deal({.r = "99 7 ADG JMP STUV WXY", .draws = "9"});
    const auto tapEveryTileOf = [this](SeatName seat) {
        // Taken by value, because the comparison after the taps needs the tiles as they were
        // before them.
        const SeatTiles before = table().seat(seat).tiles();
        const int discards = timesPlayed("discard1");
        for (const Sighting& tile : tilesIn(tableScene().tableUi().seatView(seat))) {
            tapAt(tile.bounds.centre());
        }
        EXPECT_EQ(table().seat(seat).tiles(), before);
        EXPECT_EQ(timesPlayed("discard1"), discards);
    };
    // The window opened by the menu button lies over the table, so taps at the places of B's tiles
    // must not reach them.
    tapImage("img/game_menu_btn.png");
    tapEveryTileOf(B);
    settle();

    // Discarding the 9 lets R, dealt 99, claim it with a pung. Until R has discarded, neither R's
    // tiles nor B's may answer to a touch.
    tapTile(tileOf("9"));
    advanceUntil([this] { return timesPlayed("peng") == 1; });
    tapEveryTileOf(R);
    tapEveryTileOf(B);
    // The two advances pin the display time from both sides: the glyphs are still up after the
    // first and gone after the second.
    advance(420ms);
    EXPECT_THAT(glyphs("s"), ElementsAre(4, 6));
    advance(800ms);
    EXPECT_THAT(glyphs("s"), IsEmpty());
}

// With the computers switched off before the deal, the banker T waits for a touch on its own tile.
// Its discard passes the turn to L, which then waits as well instead of playing by itself.
TEST_F(TablePlay, WithoutComputersThePlayerPlaysEverySeat) {
    settings.globals.IS_AI = false;
    deal({.draws = "9", .banker = T});
    tapAt(tilesIn(tableScene().tableUi().seatView(T)).front().bounds.centre());
    runUntilWaiting();
    EXPECT_EQ(lettersOf(table().pond()), "1");
    EXPECT_EQ(awaitedSeat(), L);
}

TEST_F(TablePlay, NothingIsRepaintedWhileTheTableWaits) {
    deal({.draws = "9"});
    // The first flush paints what the deal left pending, so that the count starts from a finished
    // picture. The second one, ten seconds later, would paint and count any change made while
    // waiting.
    probe.flush();
    const int painted = probe.paintCount();
    advance(10s);
    probe.flush();
    EXPECT_EQ(probe.paintCount(), painted);
}

TEST_F(TablePlay, TheInfoButtonShowsTheSeatsUntilATouchOrTheBackKey) {
    deal({.draws = "9"});
    SeatRecord& right = game().gameManager.getPlayerBySeatName(R);
    // Deal order 4 gives the 北 that ends the label 南家北, and the money is shown grouped, 1234 as
    // 1,234.
    right.setDealOrder(4);
    right.setMoney(1234);

    tapImage("img/game_info_btn.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf<std::string>({"南家北", right.name(), "1,234"}));
    screenshots("table_info");
    // The touch that closes the seat panel is used up by it: the tile beneath is not discarded,
    // and B is still to play.
    tapTile(tileOf("1"));
    EXPECT_FALSE(showsText("南家北"));
    EXPECT_EQ(awaitedSeat(), B);

    tapImage("img/game_info_btn.png");
    pressBack();
    EXPECT_FALSE(showsText("南家北"));
    // With the panel already closed, a further back key must not leave the table without asking.
    pressBack();
    EXPECT_EQ(sceneName(), scene::TABLE);
}

TEST_F(TablePlay, TheDebugSwitchesAddPointersNamesAndTheTilePicker) {
    deal({.draws = "9"});
    EXPECT_FALSE(showsImage("img/hand.png") || showsText("九萬"));

    // Both switches are set before a second deal, and what they add is looked for at that new
    // table.
    game().globals.ISDEBUG = game().globals.SHOW_TILE = true;
    deal({.draws = "9"});
    EXPECT_TRUE(showsText("九萬") && showsText("0\n0\n0\n0"));
    // The pointers are found once and used until the end of the test: the first to show the
    // exchange label for about a second, the second to open the picker.
    const std::vector<Sighting> pointers = images("img/hand.png");
    tapAt(pointers.at(0).bounds.centre());
    EXPECT_TRUE(showsText("交換"));
    advance(1100ms);
    EXPECT_FALSE(showsText("交換"));

    tapAt(pointers.at(1).bounds.centre());
    screenshot("table_tile_picker");
    // The picked tile is the next one drawn. After B's discard R gets the flower 竹, sets it aside
    // with the replace sound and draws again, so that it ends up holding LAST_TILE.
    tapText("竹");
    EXPECT_FALSE(showsText("竹"));
    tapTile(tileOf("9"));
    advanceUntil([this] { return timesPlayed("replace") == 1; });
    EXPECT_EQ(table().seat(R).tiles().drawn, LAST_TILE);
    // The object is read afresh through the old sighting, so the rotation is that of the pointer
    // now that the turn has passed to R.
    EXPECT_EQ(pointers.at(0).object.rotation(), -90);
    tapAt(pointers.at(1).bounds.centre());
    EXPECT_FALSE(showsText("春")) << "the picker opens only on the player's turn";
}

// Every seat makes a concealed kong and a pung, and then all discard what they draw.
TEST_F(TablePlay, ALateHandFitsEveryShapeOfWindow) {
    settings.globals.IS_AI = false;
    const auto* draws =
        "9 T 9 U 9 V 9 W 258BEHKNQ 369CFILOR 258BEHKNQ 369CFILOR 258BEHKNQ 369CFILOR";
    deal({.b = "Z1Z2 1111 WW 47 ADG JMP XY",
          .r = "Z3Z4 2222 TT 47 ADG JMP XY",
          .t = "Z5Z6 3333 UU 47 ADG JMP XY",
          .l = "Z7Z8 SSSS VV 47 ADG JMP XY",
          .draws = draws});
    // Stops at a moment when the table is as full as it gets here: at least 55 tiles in the pond
    // and B holding a drawn tile that it has not yet discarded.
    while (table().pond().size() < 55 || awaitedSeat() != B || !myTiles().drawn) {
        const SeatName name = awaitedSeat().value();
        const Seat& seat = table().seat(name);
        if (const auto& offer = seat.offer()) {
            // A seat takes the first choice offered while its melds hold fewer than ten tiles.
            // From ten on it answers with the action of a default BidChoice, so the melds stop
            // growing and the pond fills.
            const bool isWanted = seat.tiles().melds.tiles().size() < 10;
            tapAnswer((isWanted ? offer->choices().front() : BidChoice()).action);
        } else {
            std::vector<Sighting> tiles = tilesIn(tableScene().tableUi().seatView(name));
            // A seat's view shows its melds too. Dropping the pictures that are not upright leaves
            // the tiles in hand, which are the ones a tap can discard.
            std::erase_if(tiles, [](const Sighting& seen) {
                return seen.image.find("upright") == std::string::npos;
            });
            // The drawn tile stands at the end of the row, which for R comes first in the list of
            // sightings and for the other seats last.
            tapAt((name == R ? tiles.front() : tiles.back()).bounds.centre());
        }
        runUntilWaiting();
    }
    advance(2s);
    screenshots("table_late_hand");

    // The shapes are 4:3, 21:9 and 32:9 at one height. In each the pond must stay taller than 250,
    // and no tile of B may begin above the pond's lower edge.
    for (Size window : {Size{1440, 1080}, Size{2520, 1080}, Size{3840, 1080}}) {
        probe.resizeWindow(window);
        probe.flush();
        expectMirrorsTheRules();
        const TableUi& ui = tableScene().tableUi();
        const Rect pond = probe.look(ui.pondView()).front().bounds;
        EXPECT_GT(pond.height, 250);
        for (const Sighting& tile : tilesIn(ui.seatView(B))) {
            EXPECT_GE(tile.bounds.top, pond.bottom());
        }
    }
}

}  // namespace
}  // namespace brivo
