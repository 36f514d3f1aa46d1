#pragma once

#include "mahjong/settlement.h"
#include "platform/scenes/scene.h"

namespace brivo {

struct Game;

/// Shows how a hand was won and who paid what. Takes HandResultParams, and is built for that one
/// hand: remove it before every visit.
class HandResultScene : public Scene {
public:
    explicit HandResultScene(const Game& game) : game_(game) {}

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void didHide() override;

    void addPlates(const Group& sheet);
    void addButtons(const Group& sheet);
    void logOutcome();
    /// Pays for the ad that the player watched at the table.
    void reward();

    const ExpValue& playerScore() const { return result_.infoOf(SeatName::B).playerScore; }

    const Game& game_;
    ScoringResult result_;
    bool isRewarded_ = false;
};

}  // namespace brivo
