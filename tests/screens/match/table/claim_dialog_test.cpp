/*
 * Deals hands that lead to a claim and checks the dialog's answers, and what follows when one is
 * tapped, put off or declined. dialog() turns the drawn images into a line of words, which is
 * compared with the expected text and is empty when no dialog is open. A test uses answer() to run
 * on to the next decision, or tapAnswer() to look at the moment right after the tap.
 */
#include "screens/match/table/at_the_table.h"

namespace brivo {
namespace {

using enum BidAction;

class TableClaims : public AtTheTable {
protected:
    /// The dialog in words, with a darkened tile in brackets: "pung (5)55 cancel".
    std::string dialog() const {
        std::string words;
        bool isInDialog = false;
        for (const Sighting& seen : look()) {
            const std::size_t suffix = seen.image.find("_btn");
            // Cuts the name out between "img/" and "_btn": "img/chow_btn01.png" gives "chow".
            // Images without "_btn" give an empty name.
            const std::string name =
                suffix == std::string::npos ? "" : seen.image.substr(4, suffix - 4);
            // Sightings before this image belong to the table behind the dialog and are skipped,
            // or its tiles would end up in the words.
            if (name == "game_info") isInDialog = true;
            if (!isInDialog || name == "game_info" || name == "alpha") continue;
            if (!name.empty()) words += (words.empty() ? "" : " ") + name;
            if (seen.image == "img/tip_action_bg.png") words += " ";
            if (seen.image.starts_with("img/mj_tile_")) {
                const std::string letter(TILE_LETTERS[seen.frame]);
                words += seen.color == WHITE ? letter : "(" + letter + ")";
            }
        }
        return words;
    }
};

TEST_F(TableClaims, TheDialogListsEveryAnswer) {
    struct Case {
        std::string name;
        Deal deal;
        std::string dialog;
    };
    // A drawn 5 joins nothing in this hand, so the seat holding it discards the 5, and the offer
    // goes to the player.
    const std::string_view noRunWithFive = "19 AADG JMP STUV WXY";
    const Case cases[] = {
        {"chows",
         {.b = "34 55 67 ADG JMP STUV", .l = noRunWithFive, .draws = "5", .banker = L},
         "chow 34(5) chow 4(5)6 chow (5)67 pung (5)55 cancel"},
        {"kong",
         {.b = "555 ADG JMP STUV WXY", .t = noRunWithFive, .draws = "5", .banker = T},
         "pung (5)55 kong (5)555 cancel"},
        {"win",
         {.b = "55 ABC DEF JKL MNO SS", .t = noRunWithFive, .draws = "5", .banker = T},
         "pung (5)55 win cancel"},
        {"own_kong", {.b = "2222 DG JMP STUV WXY", .draws = "9"}, "kong (2)222 cancel"},
        {"own_win", {.b = WAITS_FOR_EAST, .draws = "S"}, "win cancel"},
    };
    // The offers are left unanswered, so each new deal also replaces a table whose dialog is still
    // open.
    for (const Case& offer : cases) {
        deal(offer.deal);
        EXPECT_EQ(dialog(), offer.dialog);
        screenshot("claim_" + offer.name);
    }
}

TEST_F(TableClaims, AChowGreysWhatMayNotBeDiscarded) {
    deal({.b = "34 67 8 ADG JMP STUV W", .draws = "5", .banker = L});
    // With 34 and 67 the 5 has three runs, and the third is 567.
    tapAt(images("img/chow_btn01.png").at(2).bounds.centre());
    runUntilWaiting();
    EXPECT_EQ(lettersOf(myTiles().melds.tiles()), "657");
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(timesPlayed("chi"), 1);
    EXPECT_TRUE(glyphs("s").empty() && glyphs("b").empty());

    // 8 would complete 67 just as the claimed 5 did, so it may not be thrown right away. Its red
    // at half strength is the darkening.
    EXPECT_NEAR(findTile(tileOf("8")).color.red, 0.5, 0.01);
    // The tap must change nothing: the player is still awaited, and after another discard the 8 is
    // bright again.
    tapTile(tileOf("8"));
    EXPECT_EQ(awaitedSeat(), B);
    discard("W");
    EXPECT_EQ(findTile(tileOf("8")).color, WHITE);
}

TEST_F(TableClaims, PeekingHidesTheDialogButLeavesTheTableUntouchable) {
    deal({.b = "2222 DG JMP STUV WXY", .draws = "9"});
    const std::string shown = dialog();
    pressBack();
    tapImage("img/alpha_btn.png");
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(showsText("點擊畫面以恢復訊息框"));
    screenshot("claim_peeking");

    // This tap only brings the dialog back. The 9 must stay in the hand, as the player still owes
    // a discard after the cancel below.
    tapTile(tileOf("9"));
    advance(60s);
    EXPECT_EQ(dialog(), shown);
    EXPECT_FALSE(showsText("點擊畫面以恢復訊息框"));
    answer(Cancel);
    EXPECT_TRUE(table().seat(B).awaitsDiscard());
}

TEST_F(TableClaims, AKongsReplacementMayOpenTheNextDialogAtOnce) {
    // The 9 is the ordinary draw and the 8 replaces the kong's fourth tile, which completes 8888
    // at once.
    deal({.b = "2222 888 JM STUV WXY", .draws = "9 8"});
    answer(Kong);
    EXPECT_EQ(dialog(), "kong (8)888 cancel");
    EXPECT_EQ(timesPlayed("gang"), 1);
}

TEST_F(TableClaims, NoTileMovesWhileAnAddedKongWaitsForRobbers) {
    // The left seat discards the first 5, the other three seats draw the 9s, and the player's next
    // draw is the fourth 5, which can be added to the pung.
    deal({.b = "55 1 ADG JMP STUV WXY", .draws = "5 999 5", .banker = L});
    answer(Pung);
    discard("1");
    // Only tapped, not run on, so the checks fall while the others may still rob the kong. The A
    // tapped meanwhile must still be in the row at the end.
    tapAnswer(Kong);
    expectMirrorsTheRules();
    tapTile(tileOf("A"));
    runUntilWaiting();
    EXPECT_EQ(lettersOf(myTiles().melds.tiles()), "5555");
    EXPECT_EQ(lettersOf(myTiles().freeRow), "ADGJMPSTUVWXY");
}

TEST_F(TableClaims, DeclaringAReadyHandShowsItsMark) {
    deal({.b = WAITS_FOR_EAST, .draws = "9"});
    // Without the 9 the sixteen tiles wait for one tile again, and that brings up the offer to
    // declare.
    discard("9");
    EXPECT_EQ(dialog(), "listening cancel");
    screenshot("claim_ready");
    EXPECT_FALSE(showsImage("img/listening.png"));
    tapAnswer(Listening);
    EXPECT_TRUE(showsImage("img/listening.png"));
    EXPECT_EQ(timesPlayed("ting"), 1);
}

}  // namespace
}  // namespace brivo
