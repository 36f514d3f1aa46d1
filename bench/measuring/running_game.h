#pragma once

#include <filesystem>
#include <memory>

#include "core/time.h"
#include "platform/display/geometry.h"

class QProcess;

namespace brivo {

/// The real program in a process of its own, seen and clicked from outside. Needs a real Toolkit
/// on an X display of 1920 x 1080 without a window manager, so that the window is the screen.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& dataFolder);
    ~RunningGame();

    /// The time from the start of the process until the lobby begins to show behind the logo.
    Millis waitForLobby();
    /// Until the picture has not changed for some seconds.
    void waitUntilStill();
    /// And waits until a window would have slid in or out.
    void click(Point position);

    /// In percent, over the next few seconds, for all of its threads.
    double shareOfCore();

    /// What the screen showed in `area`, read again and again for a few seconds.
    struct Motion {
        double changesPerSecond;
        /// How many of them were different.
        std::size_t pictures;
    };
    Motion watch(const Rect& area);
    double residentMegabytes() const;

private:
    void requireRunning(Millis limit) const;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::unique_ptr<QProcess> process_;
};

/// Of the process with that id, or of "self". Its share of libraries and fonts is included.
double residentMegabytesOf(const std::string& process);

}  // namespace brivo
