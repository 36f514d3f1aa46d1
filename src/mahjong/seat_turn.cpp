// A seat's own turn, from its draw to its discard.

#include <algorithm>
#include <utility>

#include "mahjong/computer_play.h"
#include "mahjong/dealer.h"
#include "mahjong/seat.h"
#include "mahjong/win_shape.h"

namespace brivo {
namespace {

/// Added to each pause around a flower, so that it can be seen even at full speed.
constexpr Millis FLOWER_PAUSE = 100ms;
constexpr Millis PLAYER_DISCARD_DELAY = 100ms;
constexpr std::size_t ALL_FLOWERS_BUT_ONE = FLOWER_COUNT - 1;

}  // namespace

// A flower leads back here through a scheduled Replacement draw, so the cycle repeats until
// another tile comes, a win is found or the wall runs out.
void Seat::drawing(DrawKind kind) {
    lastDraw_ = kind;
    inWaterTile_.clear();
    ++drawTimes_;

    const bool isLucky = board_.random.real() < probability();
    // Has to come before deal(), since the pre-deal only moves the chosen tile to the top, where
    // deal() takes it.
    if (isLucky) board_.wall.preDeal(tiles_.freeRow);
    const Tile tile = board_.wall.deal();
    tiles_.drawn = tile;
    tiles_.isDrawnOpen = isFlower(tile);
    reportChange();
    board_.events.onDrawing.emit({name_, tile, isLucky});

    if (isFlower(tile)) {
        playFlower();
    } else {
        playDrawnTile();
    }
    reportTurn();
}

void Seat::playFlower() {
    announce(SeatAction::Replace);
    // The win is tested before the wall, so a winning flower counts even when it was the last
    // drawable tile.
    if (winByFlowers()) return;
    if (board_.wall.isLastTile()) return board_.endTied();

    // The tile that replaces a flower no longer counts as drawn on a claimed kong, so
    // playDrawnTile() does not bar a win for that reason.
    hasClaimedKong_ = false;
    const Millis pause = board_.speed() + FLOWER_PAUSE;
    board_.scheduleStep(pause, [this, pause] {
        layFlower();
        board_.scheduleStep(pause, [this] { drawing(DrawKind::Replacement); });
    });
}

void Seat::layFlower() {
    tiles_.flowers.push_back(tiles_.takeDrawn());
    reportChange();
}

// The hand is won when the drawn flower is the last of the eight and one seat has seven or all.
bool Seat::winByFlowers() {
    const Tile flower = *tiles_.drawn;
    // The drawn flower still lies in the draw spot and is not counted here: with 7 held, it is the
    // eighth.
    const std::size_t held = tiles_.flowers.size();
    if (held == ALL_FLOWERS_BUT_ONE) {
        winOnFlower(flower, std::nullopt);
        return true;
    }
    for (SeatName other : otherSeats(name_)) {
        const Tiles& theirs = seats_[other].tiles_.flowers;
        // With 6 held, the drawn flower is the seventh and the other seat's flower completes the
        // set. It is laid first, so that the row holds all seven when the win is scored.
        if (held + 1 == ALL_FLOWERS_BUT_ONE && !theirs.empty()) {
            layFlower();
            winOnFlower(theirs.front(), other);
            return true;
        }
        if (held == 0 && theirs.size() == ALL_FLOWERS_BUT_ONE) {
            seats_[other].winOnFlower(flower, name_);
            return true;
        }
    }
    return false;
}

void Seat::winOnFlower(Tile flower, std::optional<SeatName> from) {
    ScoreBundle bundle = getScoreBundle(flower, !from);
    bundle.bonusList.push_back(flower);
    board_.endWon({name_, from, std::move(bundle)});
}

void Seat::playDrawnTile() {
    const Tile tile = *tiles_.drawn;
    MeldAnalysis result =
        meld_manager::computing(tiles_.freeRow, tile, meld_manager::ConcealedKongs::Include);
    result.chow.clear();
    result.pung.clear();
    if (hasClaimedKong_ && board_.globals.EXPOSED_KONG_CANNOT_WIN) result.isWin = false;
    // Order matters: a listening seat loses the kongs found so far, but the next line may still
    // offer to add the drawn tile to a pung.
    if (isListening_) result.kong.clear();
    if (hasPung(tile)) result.kong.push_back(tile);

    if (result.isWin || !result.kong.empty()) {
        return bid({.seat = name_, .kind = OfferKind::OwnDraw, .result = std::move(result)});
    }
    proceedToDiscard(0ms);
}

void Seat::proceedToDiscard(Millis thinkingTime) {
    if (isListening_) {
        letGo(*tiles_.drawn);
    } else if (isAi_) {
        board_.scheduleStep(thinkingTime, [this] { letGo(chooseAiDiscard(tiles_)); });
    } else {
        awaitsDiscard_ = true;
    }
}

bool Seat::canDiscard(Tile tile) const {
    return awaitsDiscard_ && std::ranges::count(tiles_.discardable(), tile) > 0;
}

bool Seat::discard(Tile tile) {
    if (!canDiscard(tile)) return false;
    letGo(tile);
    return true;
}

void Seat::letGo(Tile tile) {
    // Cleared at once rather than in touchEnd(), so that a second discard during the delay is
    // refused.
    awaitsDiscard_ = false;
    hasClaimedKong_ = false;
    board_.events.onDiscardChosen.emit(name_, tile);
    board_.scheduleStep(isAi_ ? 0ms : PLAYER_DISCARD_DELAY, [this, tile] { touchEnd(tile); });
}

void Seat::touchEnd(Tile tile) {
    // Sorting in first lets one removal serve both cases, whether the chosen tile was drawn or
    // came from the row.
    tiles_.sortInDrawn();
    tiles_.removeFromFreeRow(tile);
    tiles_.discarded = tile;
    tiles_.restricted.clear();
    passOn(tile);
    // A listening seat lets go of what it draws, so its free row and its waits stay as they were.
    if (!isListening_) listening_ = findWaits(TileCounts(tiles_.freeRow));
    reportChange();

    if (!listening_.empty() && !isListening_ && (!isAi_ || canListen_)) {
        return bid({.seat = name_, .kind = OfferKind::ReadyHand});
    }
    dealer_.discardClaim(name_, tile);
}

void Seat::discardToPond() {
    const Tile tile = *std::exchange(tiles_.discarded, std::nullopt);
    board_.pond.push_back(tile);
    board_.events.onDiscardTile.emit(name_, tile);
    reportChange();

    // Tested only once the discard has gone unclaimed, so the last tile can still be claimed
    // before the hand is tied.
    if (board_.wall.isLastTile()) return board_.endTied();
    seats_[seatAfter(name_)].drawing(DrawKind::Regular);
}

}  // namespace brivo
