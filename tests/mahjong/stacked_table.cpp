/*
 * Drives a real Table on a virtual clock and puts its state into short texts that tests compare.
 * build() stacks the wall and creates the table, and each move is made at once and then followed
 * by runUntilWaiting(). The fixture's scheduler, random and globals are shared with the table. A
 * table must have been built before any move or text is asked for.
 */
#include "mahjong/stacked_table.h"

#include "mahjong/luck.h"
#include "mahjong/scoring.h"
#include "mahjong/share_texts.h"
#include "self_play/trace.h"

namespace brivo {
namespace {

std::string describe(const Offer& offer) {
    std::string text;
    for (const BidChoice& choice : offer.choices()) {
        // Cancel is left out of the text, so the expected strings name only the real choices.
        if (choice.action == BidAction::Cancel) continue;
        text += text.empty() ? ": " : ", ";
        text += actionName(choice.action);
        if (!choice.data.empty()) text += " " + lettersOf(choice.data);
    }
    return text;
}

}  // namespace

std::string namesOf(const Patterns& patterns) {
    std::string names;
    for (Pattern pattern : patterns) {
        // Each pattern goes through scoringMessage() as a row of its own, which drops the padding
        // inside the label.
        const ScoringRow row[] = {{pattern, std::string(patternName(pattern))}};
        names += (names.empty() ? "" : " ") + scoringMessage(row);
    }
    return names;
}

StackedTable::StackedTable() {
    globals.IS_AI = false;
    globals.LISTEN_RATE = 1;
    Luck().applyTo(globals);
}

void StackedTable::build(const Deal& deal) {
    // Kept for outcome(), which needs it to tell whether the banker pays.
    banker_ = deal.banker;
    table.emplace(TableSetup{.scheduler = scheduler,
                             .random = random,
                             .globals = globals,
                             .banker = deal.banker,
                             .wall = stackWall(deal)});
}

void StackedTable::start(const Deal& deal) {
    build(deal);
    runUntilWaiting();
}

void StackedTable::runUntilWaiting() {
    while (scheduler.step()) continue;
}

void StackedTable::discard(SeatName name, std::string_view letter) {
    EXPECT_TRUE(table->discard(name, tileOf(letter))) << letter << " while " << waitingFor();
    runUntilWaiting();
}

void StackedTable::answer(SeatName name, BidAction action, std::string_view data) {
    EXPECT_TRUE(table->choseBid(name, {action, tilesOf(data)}))
        << actionName(action) << " while " << waitingFor();
    runUntilWaiting();
}

std::string StackedTable::waitingFor() const {
    std::string text;
    // Texts of several seats follow each other in seat order with no separator.
    for (SeatName name : SEAT_NAMES) {
        const Seat& seat = table->seat(name);
        const std::string letter{seatLetter(name)};
        if (seat.offer()) text += letter + describe(*seat.offer());
        if (seat.awaitsDiscard()) text += letter + " discards";
    }
    if (table->isOver()) text += "over";
    // Nothing to report means that the hand goes on by itself once the clock moves.
    return text.empty() ? "running" : text;
}

std::string StackedTable::outcome() const {
    const std::optional<Win>& win = table->win();
    if (!win) return table->isOver() ? "drawn" : "not over";
    std::string text{seatLetter(win->winner)};
    if (win->from) text += std::string(" from ") + seatLetter(*win->from);
    return text + ": " +
           namesOf(scoring::computing(win->bundle, {.bankerPays = win->from == banker_}));
}

}  // namespace brivo
