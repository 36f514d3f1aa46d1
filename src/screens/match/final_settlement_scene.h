#pragma once

#include "core/exp_value.h"
#include "core/seat_name.h"
#include "platform/scenes/scene.h"

namespace brivo {

struct Game;

/// Closes a game with each seat's total. Takes FinalSettlementParams, and is built for that one
/// game: remove it before every visit.
class FinalSettlementScene : public Scene {
public:
    explicit FinalSettlementScene(const Game& game) : game_(game) {}

private:
    void create() override;
    void willShow() override;
    void didHide() override;

    void addPanels();
    void addButtons();
    std::string shareMessage() const;

    const Game& game_;
    PerSeat<ExpValue> score_;
};

}  // namespace brivo
