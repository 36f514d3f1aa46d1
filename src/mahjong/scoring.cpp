/*
 * Turns a win into the list of patterns it earns. The entry point at the bottom passes one list
 * through a chain of helpers that append to it, so the order of the calls is the order of display.
 * Some helpers read the bundle directly, while those for suits, winds and dragons work on a count
 * of all tiles in the hand. Where the concealed tiles can be read in several ways, only the
 * patterns of the best-priced reading are added.
 */
#include "mahjong/scoring.h"

#include <algorithm>
#include <numeric>

#include "mahjong/tile_counts.h"

namespace brivo {
namespace {

using enum Pattern;

constexpr TileRange WINDS = {FIRST_WIND, FIRST_DRAGON};
constexpr TileRange DRAGONS = {FIRST_DRAGON, FIRST_FLOWER};
constexpr TileRange SEASONS = {FIRST_FLOWER, FIRST_FLOWER + 4};
constexpr TileRange PLANTS = {SEASONS.end, LAST_TILE + 1};

/// The pattern `steps` places after `first`, within the flowers, the winds or the dragons.
Pattern patternAfter(Pattern first, int steps) {
    return static_cast<Pattern>(static_cast<int>(first) + steps);
}

/// The number of codes in `range` of which at least `copies` are held.
int kindsHeld(const TileCounts& counts, TileRange range, int copies) {
    int kinds = 0;
    for (Tile tile = range.begin; tile < range.end; ++tile) kinds += counts[tile] >= copies;
    return kinds;
}

int totalTai(const Patterns& patterns) {
    return std::transform_reduce(patterns.begin(), patterns.end(), 0, std::plus(), patternTai);
}

void addCircumstances(Patterns& list, const ScoreBundle& bundle, const ScoringContext& context) {
    // The banker patterns apply when the banker wins and also when the banker alone pays.
    // BankerContinuation is listed once whatever the count, because its price is for each
    // continuation.
    if (bundle.isBanker || context.bankerPays) {
        list.push_back(Banker);
        if (context.extension > 0) list.push_back(BankerContinuation);
    }
    if (bundle.isListening) list.push_back(ReadyHand);
    if (bundle.isDrawing) list.push_back(SelfDraw);
    if (bundle.isLastTile) list.push_back(bundle.isDrawing ? LastTileDraw : LastTileClaim);
}

void addFlowers(Patterns& list, const ScoreBundle& bundle) {
    const TileCounts flowers(bundle.bonusList);
    for (TileRange set : {SEASONS, PLANTS}) {
        // Each set has one flower for each wind: dealOrder 2 picks offsets 1 and 5 from
        // FIRST_FLOWER, thus Summer and Orchid.
        const Tile own = set.begin + bundle.dealOrder - 1;
        if (flowers[own] > 0) list.push_back(patternAfter(Spring, own - FIRST_FLOWER));
    }
    if (kindsHeld(flowers, SEASONS, 1) == 4 || kindsHeld(flowers, PLANTS, 1) == 4) {
        list.push_back(FlowerKong);
    }
}

void addManner(Patterns& list, const ScoreBundle& bundle) {
    const Melds& melds = bundle.tiles.melds;
    const bool isConcealed = !melds.anyExposed();
    if (isConcealed) list.push_back(ConcealedHand);
    if (bundle.listening.size() == 1) list.push_back(SingleWait);
    if (bundle.isPungKongWin) list.push_back(RobbingKong);
    if (bundle.isReplacement) list.push_back(ReplacementWin);
    if (isConcealed && bundle.isDrawing) list.push_back(ConcealedSelfDraw);
    // Apart from the winning tile, a single tile is left in the free row, so the rest of the hand
    // is melded; a concealed kong rules the pattern out.
    if (melds.concealedKongNum() == 0 && bundle.tiles.handList.size() == 1) {
        list.push_back(bundle.isDrawing ? MeldedSelfDraw : MeldedHand);
    }
}

void addEarlyWin(Patterns& list, const ScoreBundle& bundle) {
    if (!bundle.isAllPlayersSelfDraw) return;
    if (bundle.drawTimes < 2) {
        const Pattern selfDrawn = bundle.isBanker ? HeavenlyWin : EarthlyWin;
        list.push_back(bundle.isDrawing ? selfDrawn : HumanWin);
    }
    // The winning draw itself is left out. With drawTimes 2, a self-draw leaves 1 and earns
    // EarthlyReady, while a claimed win leaves 2 and earns neither.
    const int drawsBeforeWin = bundle.drawTimes - (bundle.isDrawing ? 1 : 0);
    if (drawsBeforeWin == 0) list.push_back(HeavenlyReady);
    if (drawsBeforeWin == 1) list.push_back(EarthlyReady);
}

Patterns patternsOfReading(Decomposition reading, const ScoreBundle& bundle) {
    const Melds& melds = bundle.tiles.melds;
    Patterns list;
    if (melds.kongs.empty() && melds.pungs.empty() && reading.pungs == 0) list.push_back(AllChows);
    if (melds.chows.empty() && reading.chows == 0) list.push_back(AllPungs);

    // A claimed tile that could make a pung costs a concealed pung, however the hand is read.
    const int claimedPungs = bundle.isPung && !bundle.isDrawing ? 1 : 0;
    // Three pungs read, one of them claimed, and one concealed kong make 3 - 1 + 1 = 3. The result
    // can fall to -1 when an all-chow reading meets isPung, which matches no case below.
    const int concealedPungs = reading.pungs - claimedPungs + melds.concealedKongNum();
    if (concealedPungs == 5) list.push_back(FiveConcealedPungs);
    if (concealedPungs == 4) list.push_back(FourConcealedPungs);
    if (concealedPungs == 3) list.push_back(ThreeConcealedPungs);
    return list;
}

void addBestReading(Patterns& list, const ScoreBundle& bundle) {
    Patterns best;
    for (Decomposition reading : bundle.combine) {
        Patterns patterns = patternsOfReading(reading, bundle);
        // Strictly greater, so a tie keeps the earlier reading. In a self-drawn hand with no
        // laid-out melds, 111222333 beside two chows and a pair gives AllChows or
        // ThreeConcealedPungs, 2 tai each, and the chow reading stands because the search tries
        // chows first.
        if (totalTai(patterns) > totalTai(best)) best = std::move(patterns);
    }
    list.insert(list.end(), best.begin(), best.end());
}

void addSuits(Patterns& list, const TileCounts& all) {
    const auto suits = std::ranges::count_if(TILE_GROUPS, [&](TileRange group) {
        return isSuited(group.begin) && all.countIn(group) > 0;
    });
    const bool hasHonours = all.countIn(WINDS) + all.countIn(DRAGONS) > 0;
    if (suits == 0) list.push_back(AllHonours);
    if (suits == 1) list.push_back(hasHonours ? HalfFlush : FullFlush);
}

void addWinds(Patterns& list, const TileCounts& all, int prevailingWind, int ownWind) {
    const int pungs = kindsHeld(all, WINDS, 3);
    // The early returns keep the single wind patterns from being added on top.
    if (pungs == 4) return list.push_back(BigFourWinds);
    // Three winds held as pungs and all four held at least twice means that the fourth is the
    // pair.
    if (pungs == 3 && kindsHeld(all, WINDS, 2) == 4) return list.push_back(LittleFourWinds);
    if (all[windTile(prevailingWind)] >= 3) {
        list.push_back(patternAfter(EastWind, prevailingWind - 1));
    }
    // The same pung can count twice: with both winds 2, it earns SouthWind and SeatWind.
    if (all[windTile(ownWind)] >= 3) list.push_back(SeatWind);
}

void addDragons(Patterns& list, const TileCounts& all) {
    const int pungs = kindsHeld(all, DRAGONS, 3);
    if (pungs == 3) return list.push_back(BigThreeDragons);
    if (pungs == 2 && kindsHeld(all, DRAGONS, 2) == 3) return list.push_back(LittleThreeDragons);
    for (Tile dragon = DRAGONS.begin; dragon < DRAGONS.end; ++dragon) {
        if (all[dragon] >= 3) list.push_back(patternAfter(GreenDragon, dragon - FIRST_DRAGON));
    }
}

TileCounts countAll(const WinningTiles& tiles) {
    TileCounts all(tiles.melds.tiles());
    all.addAll(tiles.handList);
    return all.with(tiles.lastTile);
}

}  // namespace

Patterns scoring::computing(const ScoreBundle& bundle, const ScoringContext& context) {
    Patterns list;
    addCircumstances(list, bundle, context);
    if (isFlower(bundle.tiles.lastTile)) {
        // In a flower win the rest of the hand counts for nothing.
        list.push_back(bundle.isDrawing ? EightFlowers : SevenFlowersRobOne);
        return list;
    }

    addFlowers(list, bundle);
    addManner(list, bundle);
    addEarlyWin(list, bundle);
    addBestReading(list, bundle);
    const TileCounts all = countAll(bundle.tiles);
    addSuits(list, all);
    addWinds(list, all, context.wind, bundle.dealOrder);
    addDragons(list, all);
    // Reached with an empty list only if the circumstances added nothing either, so a plain
    // self-draw is never a ChickenHand.
    if (list.empty()) list.push_back(ChickenHand);
    return list;
}

}  // namespace brivo
