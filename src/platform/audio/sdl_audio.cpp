/*
 * Plays sound effects and music through SDL_mixer, or stays silent when no device opens.
 * `openAudio` starts SDL and the mixer and leaves them to an `SdlAudio`, whose destructor shuts
 * both down; on failure it returns a `SilentAudio` behind the same interface. Effects are loaded
 * whole, cached by path and played on numbered channels. Music is loaded anew for each play and
 * has a player of its own, which `MUSIC_CHANNEL` stands for.
 */
#include "platform/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "core/console.h"

namespace brivo {
namespace {

constexpr int SAMPLE_RATE = 44100;
/// The mixer takes a sound in at the start of its next buffer: 1024 frames are 23 ms.
constexpr int BUFFER_FRAMES = 1024;
// Two channels of 16-bit samples, as `openAudio` requests. It lets the mixer change none of its
// settings, so loaded chunks have this layout too.
constexpr int BYTES_PER_FRAME = 4;
constexpr int CHANNELS = 32;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Free>;
using Music = std::unique_ptr<Mix_Music, Free>;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(Mix_GetError());
}

class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::filesystem::path assets) : assets_(std::move(assets)) {
        Mix_AllocateChannels(CHANNELS);
    }

    ~SdlAudio() override {
        // Chunks and music are freed while the mixer is still open; left to themselves, the
        // members would go only after this body. Tails go before effects, because they point into
        // the effects' samples.
        music_.reset();
        tails_.clear();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    void load(const std::string& path) override {
        Chunk& effect = effects_[path];
        // A failed load leaves an empty entry behind, so the next call tries again.
        if (!effect) effect.reset(Mix_LoadWAV((assets_ / path).c_str()));
        require(effect != nullptr);
    }

    void forget(const std::string& path) override { effects_.erase(path); }

    std::optional<int> freeChannel() override {
        for (int channel = MUSIC_CHANNEL + 1; channel < CHANNELS; ++channel) {
            if (!isPlaying(channel)) return channel;
        }
        return std::nullopt;
    }

    void play(int channel, const std::string& path, int repeats, Millis start) override {
        if (channel == MUSIC_CHANNEL) return playMusic(path, repeats, start);
        load(path);
        // A chunk cannot seek, so the channel plays a view of the samples from `start` on.
        const Mix_Chunk& whole = *effects_[path];
        // Dividing before multiplying keeps the offset on a whole frame: 3 ms gives 132 frames and
        // 528 bytes, where multiplying first would give 529, inside a sample. The cap keeps a late
        // start within the buffer.
        const auto skipped = static_cast<Uint32>(
            std::min<std::int64_t>(start * SAMPLE_RATE / 1s * BYTES_PER_FRAME, whole.alen));
        tails_[channel].reset(Mix_QuickLoad_RAW(whole.abuf + skipped, whole.alen - skipped));
        require(Mix_PlayChannel(channel, tails_[channel].get(), repeats) >= 0);
    }

    bool isPlaying(int channel) const override {
        return (channel == MUSIC_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
    }

    void setVolume(int channel, double volume) override {
        const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        channel == MUSIC_CHANNEL ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

private:
    void playMusic(const std::string& path, int repeats, Millis start) {
        music_.reset(Mix_LoadMUS((assets_ / path).c_str()));
        // The mixer counts plays for music but repeats for a chunk: 2 repeats are 3 plays.
        // `FOREVER` must pass unchanged.
        const int plays = repeats == FOREVER ? FOREVER : repeats + 1;
        require(music_ && Mix_FadeInMusicPos(music_.get(), plays, 0, start / 1.0s) == 0);
    }

    std::filesystem::path assets_;
    std::map<std::string, Chunk> effects_;
    std::map<int, Chunk> tails_;
    Music music_;
};

class SilentAudio : public Audio {
public:
    void load(const std::string&) override {}
    void forget(const std::string&) override {}
    std::optional<int> freeChannel() override { return MUSIC_CHANNEL + 1; }
    void play(int, const std::string&, int, Millis) override {}
    bool isPlaying(int) const override { return false; }
    void setVolume(int, double) override {}
};

}  // namespace

std::unique_ptr<Audio> openAudio(const std::filesystem::path& assets) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0) {
        return std::make_unique<SdlAudio>(assets);
    }
    // The error is read before `SDL_Quit` shuts down whatever did start.
    print_f(std::string("playing without sound: ") + SDL_GetError());
    SDL_Quit();
    return std::make_unique<SilentAudio>();
}

}  // namespace brivo
