#pragma once

#include <memory>
#include <string_view>

#include "services/game.h"

namespace brivo {

/// How a screen gives up on the server: one alert however many faults come together, whose 確定
/// leaves that screen and no other.
class NetworkProblemAlert {
public:
    NetworkProblemAlert(const Game& game, std::string_view sceneName)
        : game_(game), sceneName_(sceneName) {}

    void throwError() {
        if (const auto open = alert_.lock(); open && open->isShown()) return;
        const auto leave = [&game = game_, sceneName = sceneName_](const PromptResult&) {
            if (game.scenes.currentName() == sceneName) game.events.callBackKey.emit();
        };
        alert_ = game_.overlay.showAlert(
            "網絡連線發生問題，如有未處理訂單，系統將稍後自動重試或補點。", {"確定"}, leave);
    }

private:
    const Game& game_;
    std::string_view sceneName_;
    std::weak_ptr<PromptWindow> alert_;
};

}  // namespace brivo
