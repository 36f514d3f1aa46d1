#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/exp_value.h"
#include "mahjong/pattern.h"
#include "mahjong/round_data.h"
#include "mahjong/score_bundle.h"

namespace brivo {

/// Who sits at a seat, and with what, before the hand is paid for.
struct SeatAccount {
    std::string name;
    ExpValue money;
    /// The seat's wind, 1-4.
    int windOrder = 1;
};

/// The effects of the village buildings that bear on a hand's result.
struct SettlementEffects {
    /// The experience for a hand.
    double scroll = 0;
    /// The experience for a win, in percent of that for a hand.
    double crown = 0;
    /// The player's bonus on a win, in percent of what one payer owes.
    double badge = 0;
};

/// All that a won hand is settled from, besides the win itself.
struct SettlementTerms {
    RoundData roundData;
    ExpValue baseScore;
    ExpValue scorePerPoint;
    PerSeat<SeatAccount> seats;
    SettlementEffects effects;
};

/// One pattern of the winning hand, priced.
struct ScoringRow {
    Pattern pattern;
    std::string label;
    int tai = 0;
};

/// How a hand has left one seat.
struct SeatResult {
    SeatName seat = SeatName::B;
    std::string name;
    /// The coins now, never below zero.
    ExpValue money;
    /// For the banker only, its continuation count.
    std::optional<int> bankerExtension;
    /// The full gain or loss of the hand; the player's includes the badge bonus.
    ExpValue playerScore;
};

/// What the player record counts for the hand.
struct PlayerTally {
    /// The player's gain or loss before the badge bonus.
    ExpValue gain;
    /// The player gave the winning tile.
    bool isChuck = false;
    /// The hand was played in a banker's continuation.
    bool isRemainDealer = false;
    double experience = 0;
};

/// The settlement of a won hand.
struct ScoringResult {
    /// With the hand added to the totals, and whether the banker won.
    RoundData roundData;
    ExpValue baseScore;
    ExpValue scorePerPoint;
    /// The coins for all the patterns together.
    ExpValue winnerScore;
    /// The player's badge bonus, which nobody pays.
    ExpValue buildingEffect;
    WinningTiles tileList;
    std::vector<ScoringRow> scoringList;
    /// In wind order: 東, 南, 西, 北.
    std::array<SeatResult, SEAT_NAMES.size()> playerInfoData;
    std::string winnerName;
    /// Empty on a self-draw.
    std::string loserName;
    PlayerTally tally;
    /// The share title, from the player's point of view.
    std::string title;
    /// The patterns in one line, for the share message.
    std::string scoringMessage;

    const SeatResult& infoOf(SeatName seat) const;
    int totalTai() const;
};

namespace settlement {

/// Prices a win and works out who pays what. It changes nothing: the caller stores the result.
ScoringResult computing(const Win& win, const SettlementTerms& terms);

}  // namespace settlement
}  // namespace brivo
