#pragma once

#include <optional>
#include <string>

#include "mahjong/board.h"
#include "mahjong/seat_tiles.h"

namespace brivo {

class Dealer;

/// One player at the table, for one hand: its tiles, its turn (seat_turn.cpp) and its answers to
/// offers (seat_claims.cpp). Outside the rules a seat is only seen as const.
class Seat {
public:
    enum class DrawKind { Regular, Replacement };

    /// Takes its sixteen tiles from the wall.
    Seat(Board& board, Dealer& dealer, PerSeat<Seat>& seats, SeatName name, int dealOrder,
         bool isBanker);
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

    const SeatTiles& tiles() const { return tiles_; }
    bool isBanker() const { return isBanker_; }
    bool isAi() const { return isAi_; }

    /// Whether, as a computer, it will declare a ready hand.
    bool canListen() const { return canListen_; }

    /// Whether it has declared a ready hand.
    bool isListening() const { return isListening_; }

    /// Its waits as of its last discard, frozen once the ready hand is declared.
    const Tiles& listening() const { return listening_; }

    /// The chance of the lucky pre-deal at its next draw.
    double probability() const { return listening_.empty() ? oriProbability_ : finalProbability_; }

    /// The offer that waits for its answer. A computer answers at once and never has one.
    const std::optional<Offer>& offer() const { return offer_; }

    /// Whether the table waits for it to be told what to discard. Never true of a computer.
    bool awaitsDiscard() const { return awaitsDiscard_; }
    bool canDiscard(Tile tile) const;

    /// What it could do with another seat's tile.
    MeldAnalysis meldingFeedback(Tile tile) const;

    // The player's moves. False, with nothing changed, when the move is not legal now.
    bool discard(Tile tile);
    bool choseBid(const BidChoice& choice);

    // Steps that the table and the dealer set off.
    void drawing(DrawKind kind);
    void considerClaim(Offer claim);
    void discardToPond();
    void completeAddedKong();

private:
    void playFlower();
    void layFlower();
    bool winByFlowers();
    void winOnFlower(Tile flower, std::optional<SeatName> from);
    void playDrawnTile();
    void proceedToDiscard(Millis thinkingTime);
    void letGo(Tile tile);
    void touchEnd(Tile tile);

    void bid(Offer offer);
    void carryOut(const Offer& offer, const BidChoice& choice);
    void claimChowOrPung(const Offer& offer, const BidChoice& choice);
    void makeKong(const Offer& offer, Tile tile);
    void layKong(Kong kong);
    void takeDiscardOf(SeatName discarder);
    void decline(const Offer& offer);
    void declareReadyHand();
    void winOn(const Offer& offer);

    ScoreBundle getScoreBundle(Tile lastTile, bool isDrawing) const;
    bool hasPung(Tile tile) const;
    void passOn(Tile tile);
    bool hasPassedOn(Tile tile) const;
    void announce(SeatAction action);
    void reportChange();
    void reportTurn();

    Board& board_;
    Dealer& dealer_;
    PerSeat<Seat>& seats_;
    const SeatName name_;
    const int dealOrder_;
    const bool isBanker_;
    const bool isAi_;
    const bool canListen_;
    const double oriProbability_;
    const double finalProbability_;

    SeatTiles tiles_;
    Tiles listening_;
    bool isListening_ = false;
    /// The letters of the tiles that it may not claim or win on until its next draw.
    std::string inWaterTile_;
    int drawTimes_ = 0;
    DrawKind lastDraw_ = DrawKind::Regular;
    /// It has made a kong of a discard, and has neither discarded nor drawn a flower since.
    bool hasClaimedKong_ = false;
    std::optional<Offer> offer_;
    bool awaitsDiscard_ = false;
};

}  // namespace brivo
