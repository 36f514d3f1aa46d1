#pragma once

#include <optional>

#include "platform/scenes/scene.h"
#include "screens/match/dice_tray.h"
#include "screens/match/seat_wind_marks.h"

namespace brivo {

struct Game;

/// Rolls the seat winds of a new game and the deal order of every hand, announces the hand, and
/// opens the table. Takes DiceRollParams.
class DiceRollScene : public Scene {
public:
    explicit DiceRollScene(const Game& game) : game_(game) {}

private:
    enum class Roll { SeatWinds, DealOrder };

    void create() override;
    void willShow() override;
    void didHide() override;

    void startRoll(Roll roll);
    /// Reads the dice once they lie still.
    void onRollFrame();
    void stepSeatWindRoll(int sum);
    void stepDealOrderRoll(int sum);
    void showWindRoundBanner();
    void openTable();

    void after(Millis delay, Callback callback);

    const Game& game_;
    Group background_;
    SeatWindMarks marks_;
    std::optional<DiceTray> dice_;
    Group banner_;
    /// What the tumbling dice will decide.
    std::optional<Roll> rolling_;
};

}  // namespace brivo
