#pragma once

#include <span>
#include <vector>

#include "mahjong/meld_search.h"
#include "mahjong/tile.h"

namespace brivo {

/// What a hand could do with one more tile.
struct MeldAnalysis {
    Tile tile = 0;
    /// The runs through `tile`, each ascending, the lowest run first.
    std::vector<Run> chow;
    Tiles pung;
    Tiles kong;
    bool isWin = false;
    /// Whether `tile` makes a pung. Scoring needs it even after the option has been withdrawn.
    bool isPung = false;
    /// The ways to read the hand when it wins.
    std::vector<Decomposition> combine;

    /// Withdraws every option but the win.
    void dropMelds();
};

namespace meld_manager {

/// Whether fours of a kind that do not involve the extra tile are listed as kongs too.
enum class ConcealedKongs { Ignore, Include };

/// Analyses the concealed tiles `hand` together with the extra `tile`.
MeldAnalysis computing(std::span<const Tile> hand, Tile tile,
                       ConcealedKongs concealedKongs = ConcealedKongs::Ignore);

}  // namespace meld_manager
}  // namespace brivo
