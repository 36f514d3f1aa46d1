#pragma once

#include <gmock/gmock.h>

#include "screens/panels/meta_scene.h"
#include "support/game_driver.h"

namespace brivo {

/// A new player in the lobby, with a scripted plug-in and no window open.
struct InLobby : testing::Test, GameDriver {
    InLobby() {
        plugin.emplace();
        launchToQuietLobby();
    }

    /// Goes to a bare screen with a top bar, which stands in for the scene `name`.
    void standIn(std::string_view name) {
        struct Bare : MetaScene {
            using MetaScene::MetaScene;
            void build(const Group&) override {}
        };
        game().scenes.define(name, [this] { return std::make_unique<Bare>(game()); });
        game().scenes.gotoScene(name);
        settle();
    }

    void tapOutside() {
        tapAt({20, 200});
        settle();
    }

    void waitForToasts() { advance(3s); }
};

}  // namespace brivo
