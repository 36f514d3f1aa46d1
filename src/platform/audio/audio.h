#pragma once

#include <optional>
#include <string>

#include "core/time.h"

namespace brivo {

/// Sound channels. Paths lie under the assets folder; volumes run from 0 to 1.
class Audio {
public:
    /// Streams its file, and is never offered by freeChannel().
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int FOREVER = -1;

    virtual ~Audio() = default;

    /// Decodes an effect, unless that has been done. Throws std::runtime_error.
    virtual void load(const std::string& path) = 0;
    virtual void forget(const std::string& path) = 0;

    virtual std::optional<int> freeChannel() = 0;
    /// Replaces what the channel plays. `repeats` follow the first play. Throws std::runtime_error.
    virtual void play(int channel, const std::string& path, int repeats, Millis start) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

}  // namespace brivo
