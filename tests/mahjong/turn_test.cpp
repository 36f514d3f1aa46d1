/*
 * Checks the course of a hand: timing, events, turn order, refused moves, ready hands and the
 * control of the next draw. The tests stack a wall, move through StackedTable and compare texts,
 * tiles or the log of events. Where the exact time or a half-finished state matters they use
 * build() and move the scheduler themselves, because start() runs straight on to the first
 * decision. With IS_AI set only B is played by the test.
 */
#include <utility>

#include "mahjong/computer_play.h"
#include "mahjong/luck.h"
#include "mahjong/stacked_table.h"

namespace brivo {
namespace {

using enum BidAction;
using Turn = StackedTable;

// The 34 is completed by 2 or 5, and everything else is already melds and a pair.
constexpr std::string_view WAITS_ON_2_AND_5 = "34 678 ABC DEF JKL RR";

/// Writes down each event with the time at which it came.
class EventLog {
public:
    // The table has to exist first, since the log listens to the events of that one table and
    // hears nothing of what came before.
    EventLog(TableEvents& events, const Scheduler& scheduler) : scheduler_(scheduler) {
        watch(events.onDrawing, "draw");
        watch(events.onDiscardChosen, "let-go");
        watch(events.onDiscardTile, "pond");
        watch(events.onBidding, "bidding");
        watch(events.onChoseBid, "chose");
        watch(events.onAction, "action");
        watch(events.onWinning, "winning");
        watch(events.onOpening, "opening");
        watch(events.onTied, "tied");
    }

    // Empties the log, so that the next call returns only what came after this one.
    std::string take() { return std::exchange(text_, ""); }

private:
    void watch(auto& event, std::string name) {
        // The listener takes arguments of any kind, as the events differ in what they pass. It
        // holds `this`, so the log must stay where it was made.
        const auto note = [this, name](auto...) {
            text_ += name + "@" + std::to_string(scheduler_.elapsed().count()) + " ";
        };
        event.listen(note).addTo(subscriptions_);
    }

    const Scheduler& scheduler_;
    std::string text_;
    // Declared last and so destroyed first, which ends the listening before the text it writes to
    // is gone.
    CompositeDisposable subscriptions_;
};

TEST_F(Turn, KeepsThePaceOfTheTable) {
    globals.IS_AI = true;
    // B's Z1 lies open from 200 ms to 500 ms before it joins the flowers, and its replacement
    // comes at 800 ms.
    build({.t = "147 ADG JMP STUV 99 X", .draws = "Z1 9 R", .endsWall = true});
    EventLog log(table->events(), scheduler);
    scheduler.advance(499ms);
    EXPECT_TRUE(tilesAt(B).isDrawnOpen);
    scheduler.advance(1ms);
    EXPECT_EQ(lettersOf(tilesAt(B).flowers), "Z1");
    EXPECT_EQ(waitingFor(), "running");
    runUntilWaiting();
    EXPECT_EQ(log.take(), "draw@200 action@200 draw@800 ");

    discard(B, "9");
    // T pungs the 9, so that tile never reaches the pond and T lets go of X. L then draws R, the
    // last drawable tile, and the hand is tied once R lies in the pond.
    EXPECT_EQ(log.take(),
              "let-go@800 chose@1700 action@1700 let-go@2500 pond@3300 "
              "draw@3300 let-go@3300 pond@4100 opening@4100 tied@4100 ");
    EXPECT_EQ(lettersOf(table->pond()), "XR");
}

TEST_F(Turn, FollowsAChangeOfSpeedInMidHand) {
    start({.r = WAITS_ON_2_AND_5, .draws = "2"});
    EventLog log(table->events(), scheduler);
    // The speed is changed after the table was built. The claim now comes 2100 ms after the
    // discard, against 900 ms in the test above.
    globals.AI_SPEED = 500ms;
    discard(B, "2");
    answer(R, Win);
    EXPECT_EQ(log.take(), "let-go@200 bidding@2300 chose@2300 winning@2300 opening@2300 ");
}

TEST_F(Turn, AViewThatFollowsTheEventsStaysInStep) {
    globals.IS_AI = true;
    for (int hand = 0; hand < 40; ++hand) {
        table.emplace(TableSetup{scheduler, random, globals});
        PerSeat<SeatTiles> shown;
        Tiles pond;
        const auto redraw = [&](SeatName seat) { shown[seat] = tilesAt(seat); };
        // The first hands are copied directly, because they were dealt before anyone could listen.
        std::ranges::for_each(SEAT_NAMES, redraw);
        const Disposable seatView = table->events().onSeatChanged.listen(redraw);
        const Disposable pondView = table->events().onDiscardTile.listen(
            [&](SeatName, Tile tile) { pond.push_back(tile); });

        const Seat& player = table->seat(B);
        while (!table->isOver()) {
            // An open offer has to be answered first, since the table refuses a discard meanwhile.
            // With no offer and nothing scheduled, it is B who owes a discard.
            if (player.offer()) {
                ASSERT_TRUE(table->choseBid(B, decideBid(*player.offer())));
            } else if (!scheduler.step()) {
                ASSERT_TRUE(table->discard(B, chooseAiDiscard(player.tiles())));
            }
            for (SeatName seat : SEAT_NAMES) ASSERT_EQ(shown[seat], tilesAt(seat)) << hand;
            ASSERT_EQ(pond, table->pond());
        }
    }
}

TEST_F(Turn, ThePointerFollowsDrawsAndOffers) {
    build({.t = "147 ADG JMP STUV 99 X", .draws = "9"});
    std::string turns;
    const Disposable pointer =
        table->events().onTurnChanged.listen([&](SeatName seat) { turns += seatLetter(seat); });
    runUntilWaiting();
    discard(B, "9");
    answer(T, Cancel);
    // The pointer goes to T for its offer of a pung, and after T declines to R, whose draw is
    // next.
    EXPECT_EQ(turns, "BTR");
}

TEST_F(Turn, SortsTheDrawnTileInAndPassesTheTurn) {
    start({.draws = "5 9", .banker = L});
    discard(L, "M");
    // The drawn 5 takes its place between 4 and 7 when M leaves the row.
    EXPECT_EQ(lettersOf(tilesAt(L).freeRow), "1457ADGJPSTUVWXY");
    EXPECT_FALSE(tilesAt(L).drawn || tilesAt(L).discarded);
    EXPECT_EQ(tilesAt(B).drawn, 9);
    EXPECT_EQ(waitingFor(), "B discards");
}

TEST_F(Turn, RefusesWhatIsNotLegalNow) {
    globals.IS_AI = true;
    build({.b = WAITS_ON_2_AND_5, .draws = "S 2", .banker = L});
    EXPECT_FALSE(table->discard(B, 3)) << "before the first draw";
    scheduler.step();
    // L holds a 1 and has the turn, so it is refused only because a computer plays that seat.
    EXPECT_FALSE(table->discard(L, 1)) << "a computer's tile";
    EXPECT_FALSE(table->discard(B, 3)) << "out of turn";
    runUntilWaiting();

    ASSERT_EQ(waitingFor(), "B: win");
    EXPECT_FALSE(table->discard(B, 3)) << "while an offer is open";
    EXPECT_FALSE(table->choseBid(R, {Win})) << "another seat's offer";
    EXPECT_FALSE(table->choseBid(B, {Chow, {3, 2, 4}})) << "a chow of its own draw";
    EXPECT_FALSE(table->choseBid(B, {Kong})) << "a kong of nothing";
    // The offer is still open here, so none of the refused bids above has used it up.
    answer(B, Cancel);
    EXPECT_FALSE(table->choseBid(B, {Win})) << "a second answer";
    // 9 is a real tile that B lacks, and the others are no tiles at all.
    for (Tile tile : {-1, 0, 9, 99}) EXPECT_FALSE(table->discard(B, tile)) << "not held";
    EXPECT_TRUE(table->discard(B, 2));
    EXPECT_FALSE(table->discard(B, 3)) << "a second discard";
}

TEST_F(Turn, RefusesEverythingOnceTheHandIsOver) {
    start({.b = WAITS_ON_2_AND_5, .draws = "2"});
    answer(B, Win);
    EXPECT_FALSE(table->choseBid(B, {Win}));
    EXPECT_FALSE(table->discard(B, 2));
    EXPECT_FALSE(table->pickNextTile(1));
    EXPECT_EQ(waitingFor(), "over");
}

TEST_F(Turn, DroppingTheTableCancelsWhatWasPending) {
    build({.draws = "Z1"});
    // The step draws the flower and leaves the task that sets it aside pending. Dropping the table
    // must cancel it, or it would run on a table that is gone.
    scheduler.step();
    ASSERT_FALSE(scheduler.isIdle());
    table.reset();
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(Turn, AnOfferMayBeAnsweredFromItsOwnEvent) {
    build({.b = WAITS_ON_2_AND_5, .draws = "5"});
    // The answer arrives while the table is still announcing the offer, so the table has to be
    // ready for it before it sends the event.
    const Disposable script = table->events().onBidding.listen(
        [&](const Offer& offer) { table->choseBid(offer.seat, offer.choices().front()); });
    runUntilWaiting();
    EXPECT_TRUE(table->win());
}

TEST_F(Turn, AReadyHandIsOfferedAfterEachDiscardAndThenPlaysItself) {
    globals.IS_AI = true;
    // R, T and L draw 99I between B's turns, so B draws S, T, J, 5 and 2. A claim by any of them
    // would shift these draws. The stacked wall need not keep to four of a kind.
    start({.b = "34 678 ABC DEF JJJ RR", .draws = "S 99I T 99I J 99I 5 99I 2"});
    discard(B, "S");
    EXPECT_EQ(waitingFor(), "B: listening");
    // The tile has not gone to the pond while the offer is open.
    EXPECT_EQ(tilesAt(B).discarded, tileOf("S"));
    answer(B, Cancel);
    discard(B, "T");
    answer(B, Listening);

    // The fourth J was no kong and went at once, and so does a declined win.
    EXPECT_EQ(waitingFor(), "B: win");
    answer(B, Cancel);
    answer(B, Win);
    EXPECT_EQ(outcome(), "B: 莊家 眼牌 自摸 門清 不求人");
    EXPECT_EQ(std::ranges::count(table->pond(), tileOf("J")), 1);
    EXPECT_EQ(std::ranges::count(table->pond(), 5), 1);
}

TEST_F(Turn, AComputerDeclaresAReadyHandOnlyWhenItMay) {
    globals.IS_AI = true;
    for (bool may : {true, false}) {
        globals.LISTEN_RATE = may ? 1 : 0;
        start({.l = WAITS_ON_2_AND_5, .draws = "S", .banker = L});
        // The waits are known whether or not the hand is declared.
        EXPECT_EQ(lettersOf(table->seat(L).listening()), "25");
        EXPECT_EQ(table->seat(L).isListening(), may);
    }
}

TEST_F(Turn, LuckBringsAHelpfulTileUntilTheHandHasWaits) {
    Luck{.myProb = 1}.applyTo(globals);
    // F completes DE and is the first helpful tile, so it changes places with the 9 on top. After
    // S is gone the hand waits on 2 and 5 and luck stops: B draws the 9, although the 2 lies right
    // behind it.
    start({.b = "34 678 ABC DE JKL RR S", .draws = "9 U V W F 2"});
    EXPECT_EQ(tilesAt(B).drawn, tileOf("F"));
    discard(B, "S");
    answer(B, Cancel);
    for (SeatName seat : {R, T, L}) discard(seat, "Y");
    EXPECT_EQ(tilesAt(B).drawn, 9);
}

TEST_F(Turn, TheTilePickerSetsTheNextDraw) {
    build({.draws = "9"});
    const int left = table->wall().leftTileNum();
    // Tiles run from 1 to 42, so these two lie just outside.
    EXPECT_FALSE(table->pickNextTile(0) || table->pickNextTile(43));
    EXPECT_TRUE(table->pickNextTile(5));
    EXPECT_EQ(table->wall().leftTileNum(), left);
    runUntilWaiting();
    EXPECT_EQ(tilesAt(B).drawn, 5);
}

}  // namespace
}  // namespace brivo
