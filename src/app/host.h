#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/scheduler.h"
#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/http.h"

namespace brivo {

class NativePlugin;

/// What the game runs on: the real machine for a player, a scripted one for a test.
struct Host {
    Scheduler& scheduler;
    Device& device;
    Files& files;
    Http& web;
    Audio& audio;
    Stage& stage;
    /// Null where there are no native services.
    NativePlugin* plugin = nullptr;
    /// When set, the game talks to what this makes of its server.
    std::function<std::unique_ptr<Http>(Http& server, const std::string& appKey)> wrapServer;
};

}  // namespace brivo
