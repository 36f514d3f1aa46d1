/*
 * Checks the scoring of finished hands against a table of expected pattern names. Each Case is
 * written in tile letters, split into melds by meld_manager and handed to scoring, and namesOf()
 * joins the result into one text. The whole text is compared, so a surplus pattern or a changed
 * order fails as much as a missing one.
 */
#include "mahjong/scoring.h"

#include <gtest/gtest.h>

#include "mahjong/meld_manager.h"
#include "mahjong/stacked_table.h"

namespace brivo {
namespace {

/// A win in mid-hand, in the south wind, by a seat whose own wind is west.
struct Case {
    std::string_view patterns;
    /// The free row, then the winning tile.
    std::string_view hand;
    // False means that the winning tile was claimed from another seat, which also decides whether
    // a pung it completes counts as concealed.
    bool isDrawing = false;
    Melds melds;
    std::string_view flowers;
    int dealOrder = 3;
};

Patterns score(const Case& c) {
    Tiles hand = tilesOf(c.hand);
    // The winning tile has to leave the row, because both the analysis and the scoring take it
    // separately and would otherwise count it twice.
    const Tile last = hand.back();
    hand.pop_back();
    const MeldAnalysis analysis = meld_manager::computing(hand, last);
    EXPECT_TRUE(analysis.isWin) << c.hand;
    return scoring::computing({.tiles = {c.melds, hand, last},
                               .bonusList = tilesOf(c.flowers),
                               .combine = analysis.combine,
                               .dealOrder = c.dealOrder,
                               .drawTimes = 5,
                               .isDrawing = c.isDrawing,
                               .isPung = analysis.isPung},
                              {.wind = 2});
}

TEST(Scoring, NamesThePatternsOfAHandInOrder) {
    // The pung of R and the chow ABC bring two more suits and both kinds of meld, so 123 456 789
    // JJ scores nothing beside them.
    const Melds mixed{.pungs = {27}, .chows = {{10, 11, 12}}};
    const Melds chow{.chows = {{1, 2, 3}}};
    const Melds five{.kongs = {{5, false}}, .pungs = {6, 16, 17}, .chows = {{1, 2, 3}}};
    const Melds fiveWithConcealed{.kongs = {{5, true}}, .pungs = five.pungs, .chows = five.chows};
    // Near misses stand beside the hands that score. With DDD completed by a claim only 111 and
    // AAA are concealed, but a drawn D makes three. The tiles 444555666 count as three chows next
    // to ABC and as three pungs next to AAA. T is the round's wind and U the seat's, so SSS adds
    // nothing, while for dealOrder 2 a single TTT earns both names.
    const Case cases[] = {
        {"屁胡", "123 456 789 JJ", false, mixed},
        {"屁胡", "123 456 789 JJ", false, mixed, "Z1Z2Z4Z5Z6Z8"},
        {"花牌: 秋 花牌: 菊", "123 456 789 JJ", false, mixed, "Z7Z3"},
        {"花牌: 竹 花槓", "123 456 789 JJ", false, mixed, "Z5Z6Z7Z8", 4},
        {"自摸 門清 不求人", "123 456 789 ABC JJ", true, {.kongs = {{27, true}}}},
        {"自摸 半求人", "JJ", true, five},
        {"全求人", "JJ", false, five},
        {"屁胡", "JJ", false, fiveWithConcealed},

        {"平胡", "456 789 ABC JKL SS", false, chow},
        {"屁胡", "JJ 456 111 AAA DDD", false, chow},
        {"自摸 三暗刻", "JJ 456 111 AAA DDD", true, chow},
        {"自摸 平胡", "JJ ABC 444555666", true, chow},
        {"自摸 四暗刻", "JJ AAA 444555666", true, chow},
        {"碰碰胡 三暗刻", "111 AAA JJ", false, {.kongs = {{5, true}}, .pungs = {7, 27}}},
        {"門清 碰碰胡 五暗刻", "111 555 999 AAA DDD JJ"},
        // The claimed 1 lies in a chow, yet it could have made a pung.
        {"屁胡", "555 999 AAA 11 23 1", false, chow},

        {"清一色", "456 789 11", false, {.pungs = {2, 9}, .chows = chow.chows}},
        {"湊一色", "456 789 SS", false, {.pungs = {2, 9}, .chows = chow.chows}},
        {"碰碰胡 字一色 大四喜 紅中", "XXX WW", false, {.pungs = {28, 29, 30, 31}}},
        {"小四喜", "SSS TTT VV UUU", false, mixed},
        {"南風 門風", "SSS TTT 11 UUU", false, mixed},
        {"南風 門風", "TTT 123 456 99", false, mixed, "", 2},
        {"屁胡", "SSS 123 TT VVV", false, mixed},
        {"大三元", "WWW XXX 11 YYY", false, mixed},
        {"小三元", "WWW XXX 123 YY", false, mixed},
        {"發財 白板", "YYY 123 456 JJ", false, {.kongs = {{32, false}}, .chows = chow.chows}},
    };
    for (const Case& c : cases) EXPECT_EQ(namesOf(score(c)), c.patterns) << c.hand;
}

}  // namespace
}  // namespace brivo
