#pragma once

#include <gmock/gmock.h>

#include "services/server/api.h"
#include "support/game_driver.h"

namespace brivo {

/// A new player who has just logged in, with a scripted plug-in.
struct LoggedIn : testing::Test, GameDriver {
    LoggedIn() {
        plugin.emplace();
        relaunch();
    }

    /// After a power cut. The lobby's prompts and requests are kept out of the way.
    void relaunch() {
        start();
        game().scenes.define(scene::LOBBY, [] { return std::make_unique<Scene>(); });
        advanceUntil([this] { return sceneName() == scene::LOBBY; });
        settle();
    }

    /// The answer to an action, or the code of its error.
    Json ask(const std::string& action, const Json& payload = Json::object()) {
        std::optional<Json> outcome;
        game().api.request(
            action, payload, [&](const Json& answer) { outcome = answer; },
            [&](const RequestError& error) { outcome = Json(error.code); });
        advanceUntil([&] { return outcome.has_value(); });
        return *outcome;
    }

    std::optional<ExpValue> savedMoney() const {
        return savedRecord()["player_info"]["money"].bigNumber();
    }

    /// The contents of the files that were set aside for `reason`.
    std::vector<std::string> setAside(const std::string& reason) const {
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("data.json." + reason))
                contents.push_back(*files.read(Folder::Documents, name));
        }
        return contents;
    }
};

}  // namespace brivo
