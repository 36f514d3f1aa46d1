#pragma once

#include <optional>

#include "platform/scenes/scene.h"
#include "screens/match/table/hand_ending.h"
#include "screens/match/table/info_bar.h"
#include "screens/match/table/table_debug.h"
#include "screens/match/table/table_ui.h"

namespace brivo {

/// Plays one hand. It is built anew for each, and leaving it abandons the hand.
class TableScene : public Scene {
public:
    /// A stacked wall, listed from the bottom up, is drawn as it lies, without luck.
    explicit TableScene(const Game& game, std::optional<Tiles> stackedWall = {})
        : game_(game), stackedWall_(std::move(stackedWall)) {}

    /// Only while the scene is shown.
    const Table& table() const { return *table_; }
    const TableUi& tableUi() const { return *tableUi_; }

private:
    void create() override;
    void willHide() override;

    void deal(const RoundData& roundData);
    void addInfoBar(const RoundData& roundData);
    void followHand();
    void openClaimDialog(const Offer& offer);
    void onSeatAction(SeatName seat, SeatAction action);

    const Game& game_;
    std::optional<Tiles> stackedWall_;
    std::optional<Table> table_;
    std::optional<TableUi> tableUi_;
    InfoBar infoBar_;
    std::optional<TableDebug> debug_;
    Group callouts_;
    std::optional<HandEnding> ending_;
};

}  // namespace brivo
