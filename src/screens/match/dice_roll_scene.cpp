/*
 * Throws the dice, turns their sum into seat winds or a deal order, and ends with a banner and the
 * table. A callback on each frame waits for the dice to lie still and hands the sum to the step
 * that `rolling_` names. The seat wind step starts a second throw; the deal order step leads to
 * the banner. Winds have to be set first, because the banker is found by wind order. Delays are
 * bound to the time the scene is shown.
 */
#include "screens/match/dice_roll_scene.h"

#include <utility>

#include "mahjong/dice.h"
#include "screens/match/felt.h"
#include "screens/match/match_params.h"
#include "services/game.h"
#include "services/player/mj_player_info.h"
#include "services/seats/game_manager.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

/// The time that the player gets to take in each outcome.
constexpr Millis PAUSE = 1s;

/// 東, 南, 西, 北, 風, 局.
constexpr ImageSheet BANNER_WORDS{"img/an_windround.png", {310, 410}};
// Frames count from 1 here, so a wind or round of 1-4 serves directly as the frame of its own
// word.
constexpr int WORD_WIND = 5;
constexpr int WORD_HAND = 6;

/// Drops the word with that `index`, 0-3, into its quarter of the screen.
void dropWord(const Group& banner, int index, int frame, Millis duration) {
    const Group place = banner.addGroup().pinned({(index + 0.5) / 4, 0.5});
    // The sprite is a child of `place`, hence the subtraction. The two middle words fall straight
    // down; the outer ones start 500 to either side of `W_HALF` and slide to their quarter,
    // centred at 0.125 and 0.875 of the width.
    const double startX = index == 0   ? W_HALF - 500
                          : index == 3 ? W_HALF + 500
                                       : place.position().x;
    place.addSprite(BANNER_WORDS, frame)
        .at({startX - place.position().x, -200})
        .faded(0)
        .tween({.duration = duration, .easing = Easing::InExpo, .x = 0, .y = 0, .alpha = 1});
}

}  // namespace

void DiceRollScene::create() {
    background_ = view().addGroup();
    marks_ = SeatWindMarks(view());
    // The methods below dereference `dice_`, so they rely on this having run.
    dice_.emplace(game_, view());
    banner_ = view().addGroup();
}

void DiceRollScene::willShow() {
    addFelt(background_, game_.globals).coveringScreen();
    startRoll(params<DiceRollParams>().decideBanker ? Roll::SeatWinds : Roll::DealOrder);
    game_.scheduler.eachFrame([this] { onRollFrame(); }).addTo(whileShown());
}

void DiceRollScene::didHide() {
    background_.clear();
    dice_->putAway();
    marks_.hide();
    banner_.clear();
}

void DiceRollScene::startRoll(Roll roll) {
    rolling_ = roll;
    dice_->throwDice();
}

void DiceRollScene::onRollFrame() {
    if (!rolling_ || !dice_->areDiceStill()) return;
    // Emptied before the step runs, so that the frames that follow, with the dice still at rest,
    // do not read the same throw again.
    if (std::exchange(rolling_, {}) == Roll::SeatWinds) return stepSeatWindRoll(dice_->sum());
    stepDealOrderRoll(dice_->sum());
}

void DiceRollScene::stepSeatWindRoll(int sum) {
    const PerSeat<int> windOrder = windOrderFromRoll(sum);
    for (const SeatName seat : SEAT_NAMES) {
        game_.gameManager.setPlayerToWindOrder(seat, windOrder[seat]);
    }
    marks_.slideIn(windOrder, [this] { after(PAUSE, [this] { startRoll(Roll::DealOrder); }); });
}

void DiceRollScene::stepDealOrderRoll(int sum) {
    GameManager& seats = game_.gameManager;
    // The banker is the player whose wind order equals the round: in round 2, the one with wind
    // order 2.
    const SeatName banker =
        seats.getPlayerByWindOrder(params<DiceRollParams>().roundData.round).seat();
    const PerSeat<int> dealOrder = dealOrderFromRoll(banker, sum);
    for (const SeatName seat : SEAT_NAMES) {
        seats.getPlayerBySeatName(seat).setDealOrder(dealOrder[seat]);
    }
    marks_.slideOut();
    after(PAUSE, [this] {
        marks_.hide();
        dice_->putAway();
        showWindRoundBanner();
    });
}

void DiceRollScene::showWindRoundBanner() {
    const RoundData hand = params<DiceRollParams>().roundData;
    // At speed 0 the words land together and just the closing pause remains.
    const Millis beat = game_.player.getPlayerSpeed() == 0ms ? 0ms : 400ms;
    const std::array words{hand.wind, WORD_WIND, hand.round, WORD_HAND};
    // With a beat of 400 ms the words land after 400, 800, 1200 and 1600 ms, and the table opens
    // at 4 * 400 + 1000 = 2600 ms.
    for (int i = 0; i < std::ssize(words); ++i) dropWord(banner_, i, words[i], (i + 1) * beat);

    const std::string voice = "fengju" + std::to_string(hand.wind) + std::to_string(hand.round);
    after(beat, [this, voice] { game_.audioManager.play(voice); });
    after(std::ssize(words) * beat + PAUSE, [this] { openTable(); });
}

void DiceRollScene::openTable() {
    // Removed first, so that the new hand does not meet the table of the last one.
    game_.scenes.removeScene(scene::TABLE);
    game_.scenes.gotoScene(scene::TABLE,
                           {.params = HandParams{params<DiceRollParams>().roundData}});
}

void DiceRollScene::after(Millis delay, Callback callback) {
    game_.scheduler.after(delay, std::move(callback)).addTo(whileShown());
}

}  // namespace brivo
