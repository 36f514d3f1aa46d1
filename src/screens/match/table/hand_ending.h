#pragma once

#include <optional>

#include "mahjong/settlement.h"
#include "platform/display/group.h"
#include "ui/prompt_window.h"

namespace brivo {

struct Game;

/// The end of a hand: its callouts, its settlement, and the prompt that leads away from the table.
class HandEnding {
public:
    /// Comes to lie above all that `parent` holds so far.
    HandEnding(const Group& parent, const Game& game, const RoundData& roundData);
    HandEnding(const HandEnding&) = delete;
    HandEnding& operator=(const HandEnding&) = delete;

    void onWinning(const Win& win);
    void onTied();

private:
    void showEndingPrompt();
    void showPrompt();
    void watchAd(const PromptResult& press);
    void goToNextScene(bool shouldReward);

    const Game& game_;
    RoundData roundData_;
    /// Absent after a drawn hand.
    std::optional<ScoringResult> scoringResult_;
    Group view_;
    Group callouts_;
    /// The player has chosen to go on. The table stays in sight while the ad plays.
    bool isLeaving_ = false;
};

}  // namespace brivo
