#pragma once

#include <any>
#include <string>
#include <variant>
#include <vector>

#include "platform/scenes/scene_manager.h"
#include "platform/system/device.h"
#include "ui/engine_events.h"
#include "ui/overlay.h"

namespace brivo {

/// What the back key does: leave the game, go to a scene, or remove a pop-up.
struct BackRecord {
    struct Terminate {};
    struct SceneName {
        std::string_view name;
        std::any params;
    };

    std::variant<Terminate, SceneName, DisplayObject> action;
    /// When not empty, back asks this first.
    std::string hint;
};

/// The stack that screens push their way back onto. Listens to the back key by itself.
class BackHistory {
public:
    BackHistory(Stage& stage, SceneManager& scenes, Overlay& overlay, Device& device,
                EngineEvents& events);

    void setBackHistory(BackRecord record);
    /// Empties the history, and removes the pop-ups that it holds.
    void reset();
    void callBackKey();

private:
    const BackRecord* newest();
    void performNewest();

    SceneManager& scenes_;
    Overlay& overlay_;
    Device& device_;
    std::vector<BackRecord> history_;
    CompositeDisposable subscriptions_;
};

}  // namespace brivo
