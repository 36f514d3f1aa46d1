#include "support/scripted_host.h"

#include <cstdlib>
#include <stdexcept>

/// Fontconfig keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

/// The sanitizer guesses where a loaded library keeps its thread-local data, and its leak check
/// crashes on the rare address that misleads it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace brivo {

std::filesystem::path assetsFolder() {
    return ASSETS_FOLDER;
}

void needToolkit(Toolkit::Display display) {
    // Never destroyed: by the time that statics are, Qt's own are partly gone. Volatile, or an
    // optimiser drops the pointer and leaves a leak.
    [[maybe_unused]] static const Toolkit* volatile toolkit = new Toolkit(display);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brivo-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    remove_all(path_, ignored);
}

void ScriptedAudio::load(const std::string& path) {
    if (!exists(assetsFolder() / path)) throw std::runtime_error("no file " + path);
}

std::optional<int> ScriptedAudio::freeChannel() {
    for (int channel = MUSIC_CHANNEL + 1; channel < 32; ++channel) {
        if (!isPlaying(channel)) return channel;
    }
    return std::nullopt;
}

void ScriptedAudio::play(int channel, const std::string& path, int repeats, Millis) {
    load(path);
    played.push_back(std::filesystem::path(path).stem());
    ends_[channel] = repeats == FOREVER ? Millis::max() : scheduler_.elapsed() + 1s;
}

bool ScriptedAudio::isPlaying(int channel) const {
    return ends_.contains(channel) && scheduler_.elapsed() < ends_.at(channel);
}

Disposable ScriptedWeb::send(const HttpRequest& request, Handler handler) {
    requests.push_back(request);
    const auto response = answer ? answer(request) : std::nullopt;
    return scheduler_.after(latency, [=] { handler(response); });
}

}  // namespace brivo
