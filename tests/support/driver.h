#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/host.h"
#include "platform/display/stage_probe.h"
#include "support/scripted_host.h"

namespace brivo {

struct DriverOptions {
    SystemInfo system{.platformName = "Linux", .appVersion = "24.04.04"};
    Size window = DESIGN_SIZE;
    /// After each step, whether the window must show what a fresh rendering of the stage does.
    bool checksPainting = true;
};

/// A machine off screen, on virtual time, and a player who looks at it and taps it. Whatever cannot
/// be done throws std::runtime_error, which fails the test.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver() = default;

    Host host() { return {scheduler, device, files, web, audio, stage}; }

    void advance(Millis duration);
    /// Long enough for a window to open or close and for a prompt server to answer.
    void settle() { advance(400ms); }
    void advanceUntil(const std::function<bool()>& condition, Millis limit = 60s);

    /// Bottom to top. What lies under a window counts as seen, but cannot be tapped.
    std::vector<Sighting> look() const { return probe.look(stage.root()); }
    std::vector<std::string> texts() const;
    bool showsText(std::string_view text) const;
    bool showsTextWith(std::string_view part) const;
    bool showsImage(std::string_view path) const { return !images(path).empty(); }
    std::vector<Sighting> images(std::string_view path) const;
    /// The topmost.
    Sighting findText(std::string_view text) const;
    Sighting findImage(std::string_view path) const;

    /// A press and a release, and the events that follow at once. No time passes.
    void tapAt(Point position);
    /// These tap the topmost match, as a finger would, and then settle().
    void tapText(std::string_view text);
    void tapImage(std::string_view path);
    /// Slow enough to leave no glide.
    void drag(Point from, Point to);
    void pressBack();
    void pressMenu();
    /// Replaces the text of the field that has the keyboard.
    void type(const std::string& text);

    /// Saves NAME.png into the folder that BRIVO_SCREENSHOTS names; without it, only paints.
    void screenshot(const std::string& name);
    /// Paints what has changed, and throws if some part of the window then shows what is no longer
    /// there. With BRIVO_SCREENSHOTS, the pictures of both go into its folder.
    void checkPainting();

    VirtualScheduler scheduler;
    TemporaryFolder dataFolder;
    ScriptedFiles files{dataFolder.path()};
    ScriptedDevice device;
    ScriptedWeb web{scheduler};
    ScriptedAudio audio{scheduler};
    Stage stage;
    StageProbe probe{stage};

private:
    void finishStep();

    bool checksPainting_;
};

}  // namespace brivo
