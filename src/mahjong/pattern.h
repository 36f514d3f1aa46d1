#pragma once

#include <string_view>
#include <vector>

namespace brivo {

/// The scoring patterns. The flowers, the winds and the dragons follow the order of their tiles.
enum class Pattern {
    Banker,
    BankerContinuation,
    ReadyHand,
    SelfDraw,
    LastTileDraw,
    LastTileClaim,
    EightFlowers,
    SevenFlowersRobOne,
    DealtFlowers,
    Spring,
    Summer,
    Autumn,
    Winter,
    Plum,
    Orchid,
    Chrysanthemum,
    Bamboo,
    FlowerKong,
    ConcealedHand,
    SingleWait,
    RobbingKong,
    ReplacementWin,
    ConcealedSelfDraw,
    MeldedSelfDraw,
    MeldedHand,
    HeavenlyWin,
    EarthlyWin,
    HumanWin,
    HeavenlyReady,
    EarthlyReady,
    AllChows,
    AllPungs,
    ThreeConcealedPungs,
    FourConcealedPungs,
    FiveConcealedPungs,
    AllHonours,
    FullFlush,
    HalfFlush,
    BigFourWinds,
    LittleFourWinds,
    EastWind,
    SouthWind,
    WestWind,
    NorthWind,
    SeatWind,
    BigThreeDragons,
    LittleThreeDragons,
    GreenDragon,
    RedDragon,
    WhiteDragon,
    ChickenHand,
};

using Patterns = std::vector<Pattern>;

/// The name shown to the player. Names of two characters have an ideographic space between them.
std::string_view patternName(Pattern pattern);

/// The price in tai; for `BankerContinuation`, the price of each continuation.
int patternTai(Pattern pattern);

}  // namespace brivo
