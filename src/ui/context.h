#pragma once

#include "core/config.h"
#include "core/globals.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "platform/display/stage.h"
#include "platform/scenes/scene_manager.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/http.h"
#include "ui/audio_manager.h"
#include "ui/back_history.h"
#include "ui/engine_events.h"
#include "ui/overlay.h"

namespace brivo {

/// The framework's single instances. They outlive every service, scene and window.
struct Context {
    const Config& config;
    Globals& globals;
    Scheduler& scheduler;
    Random& random;

    Device& device;
    Files& files;
    /// The open network. The game server is reached through its own client.
    Http& web;
    Stage& stage;
    SceneManager& scenes;

    EngineEvents& events;
    Overlay& overlay;
    BackHistory& backHistory;
    AudioManager& audioManager;
    /// The layer for pop-ups that belong to no scene: above all scenes, below the toasts.
    Group popups;
};

}  // namespace brivo
