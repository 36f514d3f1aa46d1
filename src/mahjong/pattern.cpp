/*
 * Names and prices each scoring pattern from one constant table. Both public lookups go through
 * the same row access, which takes the enumerator's value as the index and does not search.
 * Compile-time checks on the table's length and order keep that index in step with the enum, so a
 * new pattern needs its row at the matching place.
 */
#include "mahjong/pattern.h"

#include <algorithm>
#include <array>

namespace brivo {
namespace {

struct PatternPrice {
    Pattern pattern;
    std::string_view name;
    int tai;
};

using enum Pattern;

// ChickenHand has to stay the last enumerator, since the length check below takes its value as the
// highest index.
constexpr auto TAI_TABLE = std::to_array<PatternPrice>({
    {Banker, "莊　家", 1},
    {BankerContinuation, "連　莊", 2},
    {ReadyHand, "眼　牌", 1},
    {SelfDraw, "自　摸", 1},
    {LastTileDraw, "海底撈月", 1},
    {LastTileClaim, "河底撈魚", 1},
    {EightFlowers, "八仙過海", 8},
    {SevenFlowersRobOne, "七搶一", 8},
    {DealtFlowers, "配牌花胡", 4},
    {Spring, "花牌: 春", 1},
    {Summer, "花牌: 夏", 1},
    {Autumn, "花牌: 秋", 1},
    {Winter, "花牌: 冬", 1},
    {Plum, "花牌: 梅", 1},
    {Orchid, "花牌: 蘭", 1},
    {Chrysanthemum, "花牌: 菊", 1},
    {Bamboo, "花牌: 竹", 1},
    {FlowerKong, "花　槓", 1},
    {ConcealedHand, "門　清", 1},
    {SingleWait, "獨　聽", 1},
    {RobbingKong, "搶　槓", 1},
    {ReplacementWin, "槓上開花", 1},
    {ConcealedSelfDraw, "不求人", 1},
    {MeldedSelfDraw, "半求人", 1},
    {MeldedHand, "全求人", 2},
    {HeavenlyWin, "天　胡", 24},
    {EarthlyWin, "地　胡", 16},
    {HumanWin, "人　胡", 8},
    {HeavenlyReady, "天　聽", 8},
    {EarthlyReady, "地　聽", 4},
    {AllChows, "平　胡", 2},
    {AllPungs, "碰碰胡", 4},
    {ThreeConcealedPungs, "三暗刻", 2},
    {FourConcealedPungs, "四暗刻", 5},
    {FiveConcealedPungs, "五暗刻", 8},
    {AllHonours, "字一色", 8},
    {FullFlush, "清一色", 8},
    {HalfFlush, "湊一色", 4},
    {BigFourWinds, "大四喜", 16},
    {LittleFourWinds, "小四喜", 8},
    {EastWind, "東　風", 1},
    {SouthWind, "南　風", 1},
    {WestWind, "西　風", 1},
    {NorthWind, "北　風", 1},
    {SeatWind, "門　風", 1},
    {BigThreeDragons, "大三元", 8},
    {LittleThreeDragons, "小三元", 4},
    {GreenDragon, "發　財", 1},
    {RedDragon, "紅　中", 1},
    {WhiteDragon, "白　板", 1},
    {ChickenHand, "屁　胡", 0},
});

// One row for each pattern, in order, so that a pattern is its own index.
static_assert(TAI_TABLE.size() == static_cast<std::size_t>(ChickenHand) + 1);
// The length check cannot see two swapped rows, which would exchange their names and prices; this
// one stops the build.
static_assert(std::ranges::is_sorted(TAI_TABLE, {}, &PatternPrice::pattern));

// SelfDraw, for instance, has the value 3 and so picks the fourth row, worth 1 tai.
const PatternPrice& priceOf(Pattern pattern) {
    return TAI_TABLE[static_cast<std::size_t>(pattern)];
}

}  // namespace

std::string_view patternName(Pattern pattern) {
    return priceOf(pattern).name;
}

int patternTai(Pattern pattern) {
    return priceOf(pattern).tai;
}

}  // namespace brivo
