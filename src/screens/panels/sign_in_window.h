#pragma once

#include <vector>

#include "screens/panels/day_button.h"
#include "services/game.h"
#include "ui/window.h"

namespace brivo {

/// The seven days of the sign-in cycle. A tap on today collects its reward, which an ad may double.
class SignInWindow : public Window {
public:
    explicit SignInWindow(const Game& game) : Window(game.scenes), game_(game) {}

private:
    void create(const Group& view) override;
    void beforeShow() override { update(); }

    void update();
    void updateRewards();
    void updateSignButton(int today, bool isSigned);

    void onDayTapped(DayButton::Status status);
    void sign();
    void announce(const SignInReward& reward);

    const Game& game_;
    DailySignIn::Rewards rewards_;
    std::vector<DayButton> dayButtons_;
};

}  // namespace brivo
