/*
 * Plays sounds by registered name and keeps a record of what was last started on each channel.
 * Music has one fixed channel, while effects take whichever is free. The records let a volume
 * change reach sounds that are already playing, and let a repeated request for the current music
 * go by without a restart. Names must be registered before they are played.
 */
#include "ui/audio_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/console.h"
#include "core/number_text.h"

namespace brivo {

void AudioManager::registerSound(const std::string& name, const SoundInfo& info) {
    if (info.path.empty()) throw std::logic_error("path is required");
    // Registering a name again replaces its sound for later plays; a channel's record holds its
    // own copy of the old one.
    soundInfo_[name] = info;
    if (info.preload) audio_.load(info.path);
}

void AudioManager::setVolume(SoundType type, double volume) {
    // Held within 0 to 1, so a request for 1.5 is stored as 1.
    volumes_[type] = std::clamp(volume, 0.0, 1.0);
    print_f((type == SoundType::Music ? "setting music volume to " : "setting effect volume to ") +
            numberText(volumes_[type]));
    for (const auto& [channel, record] : channels_) {
        // Records outlive their sounds, so a channel may be listed here although it has fallen
        // silent.
        if (record.info.type != type || !audio_.isPlaying(channel)) continue;
        audio_.setVolume(channel, volumeOf(record.info));
        print_f("setting volume of channel " + std::to_string(channel) + " to " +
                numberText(volumeOf(record.info)));
    }
}

std::optional<PlayRecord> AudioManager::play(const std::string& name) {
    const auto found = soundInfo_.find(name);
    // An unknown name throws, whereas the lack of a free channel or a failed playback gives an
    // empty result.
    if (found == soundInfo_.end()) throw std::logic_error("sound not registered: " + name);
    const SoundInfo& info = found->second;

    const bool isMusic = info.type == SoundType::Music;
    const auto channel = isMusic ? Audio::MUSIC_CHANNEL : audio_.freeChannel();
    if (!channel) return std::nullopt;
    // Meant for music: the same track plays on, while a different one takes over the channel.
    if (audio_.isPlaying(*channel) && channels_[*channel].id == name) return channels_[*channel];

    try {
        audio_.setVolume(*channel, volumeOf(info));
        // Unless the sound sets its own loop, music repeats forever and an effect gets 0.
        audio_.play(*channel, info.path, info.loop.value_or(isMusic ? Audio::FOREVER : 0),
                    info.seek);
    } catch (const std::runtime_error& error) {
        print_f("error playing sound " + name + ": " + error.what());
        audio_.forget(info.path);
        return std::nullopt;
    }
    // Recorded only once playback has started, so a failure leaves the channel's former record in
    // place.
    return channels_[*channel] = {name, *channel, info};
}

void registerSounds(AudioManager& audioManager) {
    const auto effect = [&](const std::string& name, const std::string& file, double volume = 1) {
        audioManager.registerSound(name, {.path = "mp3/" + file + ".mp3", .volume = volume});
    };
    audioManager.registerSound(
        "lobby_bgm", {.type = SoundType::Music, .path = "mp3/sound_game_open/get_outside.mp3"});
    // Two names share one file and differ only in volume.
    effect("tap", "tap", 0.5);
    effect("tap_light", "tap", 0.2);
    effect("dice", "sound_game_roll/dice");
    for (int wind = 1; wind <= 4; ++wind) {
        for (int round = 1; round <= 4; ++round) {
            // Gives sixteen names, "fengju11" to "fengju44": wind 2 and round 3 make "fengju23".
            const std::string name = "fengju" + std::to_string(10 * wind + round);
            effect(name, "sound_game_roll/" + name);
        }
    }
    effect("discard", "sound_game_round/discard1");
    // These names double as file names, so renaming one means renaming its file.
    for (const std::string name :
         {"chi", "peng", "gang", "ting", "hu", "zi_mo", "huang_zhuang", "replace"}) {
        effect(name, "sound_game_round/" + name);
    }
}

}  // namespace brivo
