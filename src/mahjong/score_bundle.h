#pragma once

#include <optional>
#include <vector>

#include "core/seat_name.h"
#include "mahjong/meld_search.h"
#include "mahjong/melds.h"

namespace brivo {

/// The tiles of a winning hand, as the result screen shows them.
struct WinningTiles {
    Melds melds;
    /// The free row, ascending, without the winning tile.
    Tiles handList;
    /// The winning tile; a flower in a flower win.
    Tile lastTile = 0;
};

/// What scoring needs to know of a winning hand.
struct ScoreBundle {
    WinningTiles tiles;
    /// The flowers held, a winning flower included.
    Tiles bonusList;
    /// The waits as they stood after the winner's last discard.
    Tiles listening;
    /// The ways to read the concealed tiles. Empty in a flower win.
    std::vector<Decomposition> combine;
    /// The winner's own wind, 1-4, which also picks its own flowers.
    int dealOrder = 1;
    /// The winner's draws in this hand, replacements included.
    int drawTimes = 0;
    bool isBanker = false;
    /// The winner had declared a ready hand.
    bool isListening = false;
    /// The winning tile is the winner's own draw; otherwise it is another seat's.
    bool isDrawing = false;
    /// The winning draw replaced a kong or a flower.
    bool isReplacement = false;
    /// The wall is down to its reserve.
    bool isLastTile = false;
    /// The winning tile makes a pung with two tiles of the free row.
    bool isPung = false;
    /// The win robs an added kong.
    bool isPungKongWin = false;
    /// No seat has exposed a meld.
    bool isAllPlayersSelfDraw = false;
};

/// How a hand was won.
struct Win {
    SeatName winner = SeatName::B;
    /// The seat whose discard, added kong or flower was taken. Absent on a self-draw.
    std::optional<SeatName> from;
    ScoreBundle bundle;
};

}  // namespace brivo
