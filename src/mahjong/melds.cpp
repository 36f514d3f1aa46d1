/*
 * Derives facts about a seat's laid-out melds by scanning its rows afresh on each call, so no
 * cached answer can go stale.
 */
#include "mahjong/melds.h"

#include <algorithm>

namespace brivo {

int Melds::concealedKongNum() const {
    return static_cast<int>(std::ranges::count_if(kongs, &Kong::isConcealed));
}

bool Melds::anyExposed() const {
    // Concealed kongs alone leave the hand unexposed.
    return !pungs.empty() || !chows.empty() || !std::ranges::all_of(kongs, &Kong::isConcealed);
}

Tiles Melds::tiles() const {
    Tiles all;
    for (const Kong& kong : kongs) all.insert(all.end(), 4, kong.tile);
    for (Tile pung : pungs) all.insert(all.end(), 3, pung);
    for (const Run& chow : chows) all.insert(all.end(), chow.begin(), chow.end());
    return all;
}

}  // namespace brivo
