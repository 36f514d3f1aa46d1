#pragma once

#include "core/seat_name.h"
#include "mahjong/letters.h"
#include "mahjong/wall.h"

namespace brivo {

using enum SeatName;

/// Sixteen tiles that can claim nothing and are far from ready.
inline constexpr std::string_view SCATTERED = "147 ADG JMP STUV WXY";

/// A stacked wall: what each seat is dealt, flowers included, and then the draws in order.
struct Deal {
    std::string_view b = SCATTERED;
    std::string_view r = SCATTERED;
    std::string_view t = SCATTERED;
    std::string_view l = SCATTERED;
    std::string_view draws;
    /// The last of `draws` is the last drawable tile.
    bool endsWall = false;
    SeatName banker = B;
};

inline Tiles stackWall(const Deal& deal) {
    constexpr int SPARE_DRAWS = 8;
    Tiles wall;
    for (std::string_view part : {deal.b, deal.r, deal.t, deal.l, deal.draws}) {
        std::ranges::copy(tilesOf(part), std::back_inserter(wall));
    }
    wall.insert(wall.end(), Wall::RESERVE + (deal.endsWall ? 0 : SPARE_DRAWS), tileOf("R"));
    std::ranges::reverse(wall);
    return wall;
}

}  // namespace brivo
