#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/scheduler.h"
#include "platform/audio/audio.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/http.h"
#include "platform/system/toolkit.h"

// Stand-ins for the machine, which note what the game asks of them.

namespace brivo {

/// The built pictures and sounds.
std::filesystem::path assetsFolder();

/// Starts the process's Toolkit on the first call.
void needToolkit(Toolkit::Display display = Toolkit::Display::Offscreen);

/// A new empty folder that goes away with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Real files on a disk that can be made to fail.
class ScriptedFiles : public Files {
public:
    using Files::Files;

    bool write(Folder folder, const std::string& name, std::string_view bytes) override {
        return (!allowsWrite || allowsWrite(name)) && Files::write(folder, name, bytes);
    }

    /// When set, it is asked before every write.
    std::function<bool(const std::string& name)> allowsWrite;
};

class ScriptedDevice : public Device {
public:
    struct Share {
        std::string message;
        std::filesystem::path image;
    };

    using Device::Device;

    void hideStatusBar() override {}
    void setSystemUi(SystemUi visibility) override { systemUi = visibility; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void showSharePopup(const std::string& message, const std::filesystem::path& image) override {
        shares.push_back({message, image});
    }
    void requestExit() override { exitNow(); }
    void exitNow() override {
        hasExited = true;
        onExit.emit();
    }

    std::optional<SystemUi> systemUi;
    std::vector<std::string> openedUrls;
    std::vector<Share> shares;
    bool hasExited = false;
};

/// Music plays for ever and an effect for a second. A file that was not built cannot be played.
class ScriptedAudio : public Audio {
public:
    explicit ScriptedAudio(Scheduler& scheduler) : scheduler_(scheduler) {}

    void load(const std::string& path) override;
    void forget(const std::string&) override {}
    std::optional<int> freeChannel() override;
    void play(int channel, const std::string& path, int repeats, Millis start) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, double volume) override { volumes[channel] = volume; }

    /// The files' names without folder and extension, in order of play.
    std::vector<std::string> played;
    std::map<int, double> volumes;

private:
    Scheduler& scheduler_;
    std::map<int, Millis> ends_;
};

/// Unless told how to answer, it is a network that is down.
class ScriptedWeb : public Http {
public:
    explicit ScriptedWeb(Scheduler& scheduler) : scheduler_(scheduler) {}

    Disposable send(const HttpRequest& request, Handler handler) override;

    std::function<std::optional<HttpResponse>(const HttpRequest&)> answer;
    Millis latency = 50ms;
    std::vector<HttpRequest> requests;

private:
    Scheduler& scheduler_;
};

}  // namespace brivo
