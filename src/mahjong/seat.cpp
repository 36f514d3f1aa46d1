/*
 * Sets up a seat for one hand and holds small helpers for its play. The constructor fixes the
 * seat's role and odds, then takes its tiles from the wall. The rest snapshots the seat for
 * scoring, keeps the record of passed-on tiles and sends the seat's events.
 */
#include "mahjong/seat.h"

#include <algorithm>

namespace brivo {

Seat::Seat(Board& board, Dealer& dealer, PerSeat<Seat>& seats, SeatName name, int dealOrder,
           bool isBanker)
    : board_(board),
      dealer_(dealer),
      seats_(seats),
      name_(name),
      dealOrder_(dealOrder),
      isBanker_(isBanker),
      isAi_(name != SeatName::B && board.globals.IS_AI),
      canListen_(board.random.real() <= board.globals.LISTEN_RATE),
      oriProbability_(name == SeatName::B ? board.globals.MY_PROB : board.globals.AI_PROB),
      finalProbability_(name == SeatName::B ? board.globals.MY_FINAL_PROB
                                            : board.globals.AI_FINAL_PROB) {
    StartingHand hand = board.wall.dealHand();
    tiles_.freeRow = std::move(hand.tiles);
    tiles_.flowers = std::move(hand.flowers);
}

// Leaves combine, isPung and isPungKongWin at their defaults for winOn to fill in. A replacement
// counts only when the win is drawn, since lastDraw_ still describes the seat's previous draw when
// it wins on another seat's tile.
ScoreBundle Seat::getScoreBundle(Tile lastTile, bool isDrawing) const {
    const auto hasExposed = [](const Seat& seat) { return seat.tiles_.melds.anyExposed(); };
    return {
        .tiles = {.melds = tiles_.melds, .handList = tiles_.freeRow, .lastTile = lastTile},
        .bonusList = tiles_.flowers,
        .listening = listening_,
        .dealOrder = dealOrder_,
        .drawTimes = drawTimes_,
        .isBanker = isBanker_,
        .isListening = isListening_,
        .isDrawing = isDrawing,
        .isReplacement = isDrawing && lastDraw_ == DrawKind::Replacement,
        .isLastTile = board_.wall.isLastTile(),
        .isAllPlayersSelfDraw = std::ranges::none_of(seats_, hasExposed),
    };
}

bool Seat::hasPung(Tile tile) const {
    return std::ranges::count(tiles_.melds.pungs, tile) > 0;
}

void Seat::passOn(Tile tile) {
    // A letter may be added twice without effect, since hasPassedOn only asks whether it occurs.
    inWaterTile_ += TILE_LETTERS[tile];
}

bool Seat::hasPassedOn(Tile tile) const {
    return inWaterTile_.find(TILE_LETTERS[tile]) != std::string::npos;
}

void Seat::announce(SeatAction action) {
    board_.events.onAction.emit(name_, action);
}

void Seat::reportChange() {
    board_.events.onSeatChanged.emit(name_);
}

void Seat::reportTurn() {
    board_.events.onTurnChanged.emit(name_);
}

}  // namespace brivo
