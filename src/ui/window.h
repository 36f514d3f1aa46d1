#pragma once

#include <memory>

#include "core/event.h"
#include "platform/scenes/scene_manager.h"

namespace brivo {

struct WindowOptions {
    bool closeOnTouchOutside = true;
    /// Where the window opens; by default in the current scene.
    Group parent;
};

/// A modal window. It darkens what lies behind it, slides in and out, and closes when the scene in
/// which it was opened hides. It must be held by a shared_ptr; while open it keeps itself alive.
class Window : public std::enable_shared_from_this<Window> {
public:
    explicit Window(SceneManager& scenes) : scenes_(scenes) {}
    virtual ~Window() = default;

    void show(const WindowOptions& options = {});
    void close();
    bool isShown() const { return isShown_; }

    /// Emitted when a close has finished. A handler may show the window again.
    Event<> onClose;

protected:
    /// Builds the content, anew for every opening. The origin of `view` is the screen's centre.
    virtual void create(const Group& view) = 0;
    virtual void beforeShow() {}
    virtual void afterClose() {}

    /// For timers and subscriptions that end as the close begins.
    CompositeDisposable& whileShown() { return whileShown_; }

private:
    void build(const WindowOptions& options);
    void finishClose();

    SceneManager& scenes_;
    Group group_;
    Group overlayGroup_;
    Group view_;
    bool isShown_ = false;
    CompositeDisposable whileShown_;
    Disposable removal_;
};

/// Makes a window and shows it.
template <typename Kind, typename... Args>
std::shared_ptr<Kind> openWindow(Args&&... args) {
    auto window = std::make_shared<Kind>(std::forward<Args>(args)...);
    window->show();
    return window;
}

}  // namespace brivo
