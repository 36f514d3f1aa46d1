#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio.h"

namespace brivo {

/// The machine's sound device; where there is none, channels that stay silent.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& assets);

}  // namespace brivo
