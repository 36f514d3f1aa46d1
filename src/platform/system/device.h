#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/event.h"

namespace brivo {

struct SystemInfo {
    /// "Android", "iPhone OS", "HTML5", or the name of a desktop system.
    std::string platformName;
    std::string environment = "device";
    std::string appVersion;
    /// The package name on Android, the bundle identifier on iOS.
    std::string appId;
    std::optional<int> androidApiLevel;

    bool isAndroid() const { return platformName == "Android"; }
    bool isIos() const { return platformName == "iPhone OS"; }
    bool isWeb() const { return platformName == "HTML5"; }
};

enum class SystemUi { LowProfile, ImmersiveSticky };

/// The machine that the game runs on, and the game's life on it.
class Device {
public:
    explicit Device(SystemInfo info) : info_(std::move(info)) {}
    virtual ~Device() = default;

    const SystemInfo& info() const { return info_; }

    virtual void hideStatusBar() = 0;
    virtual void setSystemUi(SystemUi visibility) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void showSharePopup(const std::string& message, const std::filesystem::path& image) = 0;

    /// Asks the system to end the game.
    virtual void requestExit() = 0;
    /// Ends the game with the present event.
    virtual void exitNow() = 0;

    Event<> onSuspend;
    Event<> onResume;
    /// Emitted on every way out, exitNow() included.
    Event<> onExit;

private:
    SystemInfo info_;
};

}  // namespace brivo
