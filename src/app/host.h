#pragma once

#include "core/scheduler.h"
#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/http.h"

namespace brivo {

/// What the game runs on: the real machine for a player, a scripted one for a test.
struct Host {
    Scheduler& scheduler;
    Device& device;
    Files& files;
    Http& web;
    Audio& audio;
    Stage& stage;
};

}  // namespace brivo
