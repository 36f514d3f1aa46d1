#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/event.h"
#include "core/scheduler.h"
#include "platform/display/group.h"

namespace brivo {

class Canvas;

enum class Key { Back, Menu };

struct StageOptions {
    std::filesystem::path assets;
    std::string title;
    std::string icon;
    /// In the system's own pixels. By default most of the monitor.
    std::optional<Size> windowSize;
};

/// The game's window and all that is shown in it. Needs a Toolkit.
class Stage {
public:
    Stage(Scheduler& scheduler, const StageOptions& options);
    ~Stage();

    void show();

    Group root() const;
    /// The visible area: the design area, grown on one axis to the window's shape.
    const Rect& screen() const;
    bool hasImage(std::string_view path) const;

    /// Saves the screen as it looks with only `subject` on it. `quality` runs from 0 to 1.
    bool saveJpeg(const DisplayObject& subject, const std::filesystem::path& file, double quality);
    /// Puts a still picture of `subject`, as it looks now, on top of `parent`.
    DisplayObject addSnapshot(const Group& parent, const DisplayObject& subject);

    /// Keeps `object` alive to the end of the present event.
    void destroyLater(std::shared_ptr<void> object);
    /// Destroys everything on the stage at once, without telling anyone. For shutting down.
    void clear();

    Event<Key> onKey;
    Event<bool> onMinimized;

private:
    friend class StageProbe;

    std::unique_ptr<Canvas> canvas_;
};

}  // namespace brivo
