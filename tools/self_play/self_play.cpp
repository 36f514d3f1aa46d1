/*
 * Plays whole games of hands and records each one. playHand() starts a new game when the last is
 * over, deals, lets playOut() run the table to its end, checks the tiles and has settle() carry
 * money and round over to the next hand. Dice, wall, luck and the player's moves all draw from one
 * generator, so the order of these calls decides what a seed produces.
 */
#include "self_play/self_play.h"

#include <algorithm>
#include <limits>

#include "mahjong/computer_play.h"
#include "mahjong/dice.h"
#include "mahjong/luck.h"
#include "self_play/hand_checks.h"

namespace brivo {
namespace {

/// Up to here every amount is a whole number that a trace can give exactly.
constexpr int HIGHEST_LEVEL = 8;
constexpr int HISTORY_LENGTH = 20;
constexpr double LUCKY_STAR = 10;
constexpr std::array SPEEDS = {500ms, 200ms, 0ms};

/// With wholly random discards the player would hardly ever be offered a ready hand or a win.
constexpr double SHARE_OF_SENSIBLE_DISCARDS = 0.7;

}  // namespace

HandRecord SelfPlay::playHand() {
    if (terms_.roundData.isGameOver()) {
        // The next game's seed comes from the current generator, so the first seed fixes the whole
        // chain of games.
        startGame(random_.between(0, std::numeric_limits<int>::max()));
    }
    ++handNumber_;
    const SeatName banker = terms_.roundData.banker(windOrder_);
    // What a replay needs is copied before play, since settle() changes the terms for the next
    // hand.
    HandRecord hand{.roundData = terms_.roundData,
                    .level = level_,
                    .windOrder = windOrder_,
                    .dealOrder = dealOrderFromRoll(banker, rollDice())};
    // The luck has to be in the globals before the table is built and played with them.
    computeLuck(stakeKey(level_), playerGains_, LUCKY_STAR, random_).applyTo(globals_);
    hand.wall = buildWall(random_);

    Table table({scheduler_, random_, globals_, banker, hand.dealOrder, hand.wall});
    // Read before the first step of play, so it records how the seats started.
    for (SeatName seat : SEAT_NAMES) hand.canListen[seat] = table.seat(seat).canListen();
    playOut(table, hand);
    checkTiles(table);
    settle(hand);
    return hand;
}

// Reseeds first, so that level, speed, seats and history all follow from this game's seed. Drawing
// anything before that would tie the game to the one before it.
void SelfPlay::startGame(std::uint64_t seed) {
    random_ = Random(seed);
    gameSeed_ = seed;
    handNumber_ = 0;
    level_ = random_.between(1, HIGHEST_LEVEL);
    globals_.AI_SPEED = random_.pick(SPEEDS);
    windOrder_ = windOrderFromRoll(rollDice());

    const StakeLevel stake = stakeLevel(level_);
    terms_ = {.baseScore = stake.baseScore, .scorePerPoint = stake.scorePerPoint};
    for (SeatName seat : SEAT_NAMES) {
        terms_.seats[seat] = {std::string{seatLetter(seat)}, stake.beginPoint, windOrder_[seat]};
    }

    // Each game starts from a made-up battle history, so that every kind of luck comes up.
    playerGains_.assign(HISTORY_LENGTH, ExpValue::ZERO);
    // Fills from the newest end. A draw of 5 leaves 15 zeros followed by 5 gains of the base
    // score.
    std::fill_n(playerGains_.rbegin(), random_.between(0, HISTORY_LENGTH), stake.baseScore);
}

int SelfPlay::rollDice() {
    int sum = 0;
    for (int die = 0; die < 3; ++die) sum += random_.between(1, 6);
    return sum;
}

// Records the steps through the table's events while it drives the table. The listeners refer to
// locals and to the record, so they belong to this call alone.
void SelfPlay::playOut(Table& table, HandRecord& hand) {
    int endings = 0;
    TableEvents& events = table.events();
    const Disposable subscriptions[] = {
        events.onDrawing.listen([&](const Draw& draw) { hand.steps.emplace_back(draw); }),
        events.onDiscardChosen.listen([&](SeatName seat, Tile tile) {
            hand.steps.emplace_back(DiscardStep{seat, tile});
        }),
        events.onChoseBid.listen([&](SeatName seat, const BidChoice& choice) {
            hand.steps.emplace_back(AnswerStep{seat, choice});
        }),
        events.onWinning.listen([&](const Win&) { ++endings; }),
        events.onTied.listen([&] { ++endings; }),
    };
    while (!table.isOver()) {
        // Scheduled work goes first. The player moves when a step finds nothing left to run, which
        // is when the table should be waiting for that seat.
        if (!scheduler_.step()) moveForPlayer(table);
    }
    // Work left over would run during the next hand, on a table that no longer exists.
    require(scheduler_.isIdle(), "the hand goes on after its end");
    require(endings == 1, "the hand did not end exactly once");
    hand.win = table.win();
}

// Picks among all offered choices alike. If the table waits for neither an answer nor a discard,
// no move could help, so it throws instead of looping for ever.
void SelfPlay::moveForPlayer(Table& table) {
    const Seat& player = table.seat(SeatName::B);
    if (player.offer()) {
        const auto choices = player.offer()->choices();
        return require(table.choseBid(SeatName::B, random_.pick(choices)),
                       "an offered choice was refused");
    }
    require(player.awaitsDiscard(), "the hand has stalled");
    require(table.discard(SeatName::B, pickDiscard(player.tiles())), "a legal discard was refused");
}

Tile SelfPlay::pickDiscard(const SeatTiles& tiles) {
    // About seven discards in ten are the computer's choice, and the rest are drawn evenly from
    // the legal ones.
    if (random_.real() < SHARE_OF_SENSIBLE_DISCARDS) return chooseAiDiscard(tiles);
    return random_.pick(tiles.discardable());
}

void SelfPlay::settle(HandRecord& hand) {
    if (hand.win) {
        hand.result = settlement::computing(*hand.win, terms_);
        checkGains(*hand.result);
        terms_.roundData = hand.result->roundData;
        // The money left after this hand is what each seat brings to the next.
        for (SeatName seat : SEAT_NAMES) terms_.seats[seat].money = hand.result->infoOf(seat).money;
    } else {
        terms_.roundData.isTied = true;
    }
    // A drawn hand counts as a gain of zero, so the history grows by one entry per hand.
    playerGains_.push_back(hand.result ? hand.result->tally.gain : ExpValue::ZERO);
    // It comes last, as it works on the round data that either branch above has just set.
    terms_.roundData.advance();
}

}  // namespace brivo
