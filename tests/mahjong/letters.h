#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "mahjong/tile.h"

// Tests write tiles in their letter codes: 1-9 characters, A-I bamboo, J-R dots, STUV the winds,
// WXY the dragons and Z1-Z8 the flowers. Blanks are for the reader.

namespace brivo {

inline Tiles tilesOf(std::string_view letters) {
    Tiles tiles;
    while (!letters.empty()) {
        const std::string_view letter = letters.substr(0, letters.front() == 'Z' ? 2 : 1);
        letters.remove_prefix(letter.size());
        if (letter == " ") continue;
        const auto found = std::ranges::find(TILE_LETTERS, letter);
        if (found == TILE_LETTERS.end()) throw std::invalid_argument(std::string(letter));
        tiles.push_back(static_cast<Tile>(found - TILE_LETTERS.begin()));
    }
    return tiles;
}

inline Tile tileOf(std::string_view letter) {
    return tilesOf(letter).at(0);
}

inline std::string lettersOf(const Tiles& tiles) {
    std::string letters;
    for (Tile tile : tiles) letters += TILE_LETTERS[tile];
    return letters;
}

}  // namespace brivo
