#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace brivo {

/// A tile code: 1-9 characters, 10-18 bamboo, 19-27 dots, 28-31 winds, 32-34 dragons and 35-42
/// flowers.
using Tile = int;
using Tiles = std::vector<Tile>;

/// Three tiles of consecutive ranks in one suit.
using Run = std::array<Tile, 3>;

inline constexpr Tile FIRST_TILE = 1;
inline constexpr Tile FIRST_WIND = 28;
inline constexpr Tile FIRST_DRAGON = 32;
inline constexpr Tile FIRST_FLOWER = 35;
inline constexpr Tile LAST_TILE = 42;

inline constexpr int RANK_COUNT = 9;
inline constexpr int FLOWER_COUNT = 8;

/// The tiles that a seat holds between its turns, a kong counting as three.
inline constexpr int HAND_SIZE = 16;

/// Letter codes, indexed by tile code. They sort as the codes do.
inline constexpr std::array<std::string_view, LAST_TILE + 1> TILE_LETTERS = {
    "",                                                  //
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8", "9",  //
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H", "I",  //
    "J",  "K",  "L",  "M",  "N",  "O",  "P",  "Q", "R",  //
    "S",  "T",  "U",  "V",  "W",  "X",  "Y",             //
    "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8"};

/// Names for the player, indexed by tile code.
inline constexpr std::array<std::string_view, LAST_TILE + 1> TILE_NAMES = {
    "",                                                                      //
    "一萬", "二萬", "三萬", "四萬", "五萬", "六萬", "七萬", "八萬", "九萬",  //
    "一條", "二條", "三條", "四條", "五條", "六條", "七條", "八條", "九條",  //
    "一餅", "二餅", "三餅", "四餅", "五餅", "六餅", "七餅", "八餅", "九餅",  //
    "東",   "南",   "西",   "北",   "發",   "中",   "白",                    //
    "春",   "夏",   "秋",   "冬",   "梅",   "蘭",   "菊",   "竹"};

constexpr bool isSuited(Tile tile) {
    return tile >= FIRST_TILE && tile < FIRST_WIND;
}

constexpr bool isFlower(Tile tile) {
    return tile >= FIRST_FLOWER;
}

/// The rank, 1-9, of a suited tile.
constexpr int rankOf(Tile tile) {
    return (tile - FIRST_TILE) % RANK_COUNT + 1;
}

/// Whether `tile` and the two codes above it form a run. Runs never cross into the next suit.
constexpr bool startsRun(Tile tile) {
    return isSuited(tile) && rankOf(tile) <= RANK_COUNT - 2;
}

/// The tile of a wind, numbered 1-4 for 東南西北.
constexpr Tile windTile(int wind) {
    return FIRST_WIND + wind - 1;
}

/// "東", "南", "西" or "北" for the winds 1-4.
constexpr std::string_view windName(int wind) {
    return TILE_NAMES[windTile(wind)];
}

}  // namespace brivo
