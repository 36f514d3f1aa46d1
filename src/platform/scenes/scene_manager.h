#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/stage.h"
#include "platform/scenes/scene.h"

namespace brivo {

struct SceneOptions {
    std::any params;
    Millis crossFade{};
};

/// Shows one scene at a time, and at most one modal overlay scene above it.
///
/// The old scene has hidden completely before the new one is created or shown, so its clean-up
/// cannot undo what the new one sets up. A cross-fade is made from a picture of the old one.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Stage& stage, const Group& layer);

    void define(std::string_view name, Factory factory);

    /// Called while a change is under way, the new change follows as soon as that one is through.
    void gotoScene(std::string_view name, SceneOptions options = {});
    /// The next visit builds the scene anew.
    void removeScene(std::string_view name);

    /// Replaces the overlay scene, if there is one.
    void showOverlay(std::string_view name, std::any params = {});
    /// Hides and destroys the overlay scene, if there is one. Any change of scene does too.
    void hideOverlay();

    /// A scene is current while it is created, and from its willShow() to its didHide().
    Scene* current() const { return current_.get(); }
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }

private:
    struct Change {
        std::string name;
        SceneOptions options;
    };

    void runChanges();
    void change(const Change& change);
    void startFade(Millis duration);
    void finishShow();
    void hideCurrent();

    std::shared_ptr<Scene> build(std::string_view name, const Group& layer) const;
    void destroy(std::shared_ptr<Scene> scene);
    static void hide(Scene& scene);

    Stage& stage_;
    Group sceneLayer_;
    Group overlayLayer_;
    Group fadeLayer_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::shared_ptr<Scene>, std::less<>> scenes_;
    std::shared_ptr<Scene> current_;
    std::shared_ptr<Scene> overlay_;
    std::string currentName_;
    std::string previousName_;
    std::deque<Change> changes_;
    bool isChanging_ = false;
    bool owesDidShow_ = false;
};

}  // namespace brivo
