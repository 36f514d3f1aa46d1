#pragma once

#include <string>

#include "platform/display/scroll_view.h"
#include "services/player/player_record.h"

// The list of recent hands, as the battle log's window and the history screen both show it.

namespace brivo {

/// Where the two lists differ. Places are centres, and they and the names' width are fractions of
/// the row's width; the rest are design units.
struct BattleLogLayout {
    double rowHeight;
    double iconX;
    double nameWidth;
    double winnerAt;
    double kindWidth;
    double kindAt;
    double loserAt;
    double plateAt;
    double scoreWidth;
    /// How long before `now` a hand at `time` was played; 0 for an entry without a time.
    std::string (*timeAgo)(EpochSeconds time, EpochSeconds now);
};

/// The board, centred on the origin of `parent`, and on it the empty list.
TableView addBattleLogBoard(const Group& parent);

/// Appends a hand to the list, and returns its row.
Group addBattleLogRow(const TableView& list, const BattleLogLayout& layout,
                      const HistoryEntry& entry, EpochSeconds now);

}  // namespace brivo
