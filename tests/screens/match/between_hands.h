#pragma once

#include <gmock/gmock.h>

#include "screens/match/match_params.h"
#include "services/seats/game_manager.h"
#include "support/game_driver.h"

namespace brivo {

/// The scenes around the table, between an empty lobby and a table that only notes its hand.
struct BetweenHands : testing::Test, GameDriver {
    struct EmptyTable : Scene {
        explicit EmptyTable(RoundData& noted) : hand(noted) {}
        void create() override { hand = params<HandParams>().roundData; }
        RoundData& hand;
    };

    BetweenHands() {
        plugin.emplace();
        start();
        game().scenes.define(scene::LOBBY, [] { return std::make_unique<Scene>(); });
        game().scenes.define(scene::TABLE, [this] { return std::make_unique<EmptyTable>(hand); });
        waitFor(scene::LOBBY);
        settle();
        player().setMoney(40'000);
        game().globals.GAME_LEVEL.level = stakeKey(1);
    }

    void enter(std::string_view name, std::any params = {}) {
        game().scenes.gotoScene(name, {.params = std::move(params)});
    }
    void waitFor(std::string_view name) {
        advanceUntil([&] { return sceneName() == name; });
    }
    SeatRecord& seat(SeatName name) const { return game().gameManager.getPlayerBySeatName(name); }

    /// What the table was last opened with.
    RoundData hand;
};

}  // namespace brivo
