#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "mahjong/round_data.h"
#include "mahjong/settlement.h"
#include "mahjong/table_events.h"

namespace brivo {

struct DiscardStep {
    SeatName seat;
    Tile tile;
};

struct AnswerStep {
    SeatName seat;
    BidChoice choice;
};

using Step = std::variant<Draw, DiscardStep, AnswerStep>;

/// One self-played hand: enough to replay it, and how it ended.
struct HandRecord {
    /// As shuffled, from the bottom up.
    Tiles wall;
    RoundData roundData;
    int level = 1;
    PerSeat<int> windOrder{};
    PerSeat<int> dealOrder{};
    PerSeat<bool> canListen{};
    std::vector<Step> steps;
    /// Both are absent for a drawn hand.
    std::optional<Win> win;
    std::optional<ScoringResult> result;
};

}  // namespace brivo
