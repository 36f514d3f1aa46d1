/*
 * Checks a finished hand by counting its tiles and adding up the seats' scores. Both checks report
 * through require(), whose exception ends the caller's work at the first failure.
 */
#include "self_play/hand_checks.h"

#include <stdexcept>

#include "mahjong/tile_counts.h"

namespace brivo {

void require(bool holds, const char* failure) {
    if (!holds) throw std::logic_error(failure);
}

void checkTiles(const Table& table) {
    TileCounts found(table.wall().tiles());
    found.addAll(table.pond());
    for (SeatName name : SEAT_NAMES) {
        const SeatTiles& tiles = table.seat(name).tiles();
        found.addAll(tiles.freeRow);
        found.addAll(tiles.melds.tiles());
        found.addAll(tiles.flowers);
        // The drawn and the discarded tile are held apart from the free row, so leaving either out
        // would make the count one short.
        if (tiles.drawn) found.add(*tiles.drawn);
        if (tiles.discarded) found.add(*tiles.discarded);
    }
    require(found == TileCounts(fullSet()), "the tiles on the table are not the full set");
}

void checkGains(const ScoringResult& result) {
    ExpValue sum;
    for (const SeatResult& info : result.playerInfoData) sum += info.playerScore;
    require(sum == result.buildingEffect, "the gains do not add up to zero");
}

}  // namespace brivo
