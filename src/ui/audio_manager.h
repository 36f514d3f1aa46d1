#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/audio/audio.h"

namespace brivo {

enum class SoundType { Music, Effect };

struct SoundInfo {
    SoundType type = SoundType::Effect;
    std::string path;
    double volume = 1;
    /// Repetitions after the first play. Unless given, music has no end and an effect has none.
    std::optional<int> loop;
    Millis seek{};
    bool preload = false;
};

struct PlayRecord {
    std::string id;
    int channel = 0;
    SoundInfo info;
};

/// Plays sounds by name, at the player's two volumes. Music has a channel of its own.
class AudioManager {
public:
    explicit AudioManager(Audio& audio) : audio_(audio) {}

    void registerSound(const std::string& name, const SoundInfo& info);
    void setMusicVolume(double volume) { setVolume(SoundType::Music, volume); }
    void setEffectVolume(double volume) { setVolume(SoundType::Effect, volume); }

    /// Nothing when the sound could not be started, or when every channel is busy. Music that is
    /// already playing goes on. Throws std::logic_error for a name that is not registered.
    std::optional<PlayRecord> play(const std::string& name);

private:
    void setVolume(SoundType type, double volume);
    double volumeOf(const SoundInfo& info) const { return info.volume * volumes_.at(info.type); }

    Audio& audio_;
    std::map<std::string, SoundInfo> soundInfo_;
    std::map<SoundType, double> volumes_{{SoundType::Music, 1}, {SoundType::Effect, 1}};
    /// What was last started on each channel.
    std::map<int, PlayRecord> channels_;
};

/// Registers every sound of the game.
void registerSounds(AudioManager& audioManager);

}  // namespace brivo
