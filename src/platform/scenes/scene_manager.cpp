/*
 * Queues scene changes and runs them one at a time: the old scene gets any didShow() it is still
 * owed and hides, then the next is built or found again and shown. Hidden scenes stay in the map
 * for later visits, while an overlay is built for each showing and destroyed when it hides. Scene
 * hooks may call back into the manager, so state is mostly changed before a hook runs, and local
 * shared pointers keep the scene alive meanwhile.
 */
#include "platform/scenes/scene_manager.h"

#include <stdexcept>
#include <utility>

namespace brivo {

SceneManager::SceneManager(Stage& stage, const Group& layer)
    : stage_(stage),
      sceneLayer_(layer.addGroup()),
      overlayLayer_(layer.addGroup()),
      fadeLayer_(layer.addGroup()) {}

void SceneManager::define(std::string_view name, Factory factory) {
    factories_.insert_or_assign(std::string(name), std::move(factory));
}

void SceneManager::gotoScene(std::string_view name, SceneOptions options) {
    if (!factories_.contains(name)) throw std::logic_error("no scene " + std::string(name));
    changes_.push_back({std::string(name), std::move(options)});
    runChanges();
}

void SceneManager::removeScene(std::string_view name) {
    const auto found = scenes_.find(name);
    if (found == scenes_.end()) return;
    // Out of the map before any hook runs; this pointer keeps the scene alive until destroy().
    const auto scene = scenes_.extract(found).mapped();
    if (scene == current_) hideCurrent();
    destroy(scene);
}

void SceneManager::showOverlay(std::string_view name, std::any params) {
    hideOverlay();
    const auto scene = overlay_ = build(name, overlayLayer_);
    // Added before create(), so it comes first in the view, ahead of the overlay's own content.
    scene->view_.addScreenRect(CLEAR);
    scene->view_.swallowInput();
    scene->params_ = std::move(params);
    scene->create();
    scene->willShow();
    scene->didShow();
}

void SceneManager::hideOverlay() {
    // overlay_ is null before the hooks run, so a hideOverlay() from one of them does nothing.
    if (const auto scene = std::exchange(overlay_, nullptr)) {
        hide(*scene);
        destroy(scene);
    }
}

void SceneManager::runChanges() {
    // A call from within a scene hook only leaves its change in the queue, and the outer loop
    // picks it up.
    if (std::exchange(isChanging_, true)) return;
    const DynamicDisposable done([this] { isChanging_ = false; });
    while (!changes_.empty()) {
        // Taken out before it runs, because hooks may add to the queue meanwhile.
        const Change next = std::move(changes_.front());
        changes_.pop_front();
        change(next);
    }
}

void SceneManager::change(const Change& change) {
    const bool fades = current_ && change.options.crossFade > 0ms;
    // A scene still fading in gets its didShow() here, before its willHide(). The picture must be
    // taken before hideCurrent(), while the old scene is visible.
    finishShow();
    if (fades) startFade(change.options.crossFade);
    hideCurrent();

    const auto known = scenes_.find(change.name);
    const bool isNew = known == scenes_.end();
    const auto scene = current_ = isNew ? build(change.name, sceneLayer_) : known->second;
    scenes_[change.name] = scene;
    previousName_ = std::exchange(currentName_, change.name);

    // Set before create() and willShow(), which may both read them.
    scene->params_ = change.options.params;
    scene->view_.setVisible(true);
    if (isNew) scene->create();
    owesDidShow_ = true;
    scene->willShow();
    if (!fades) finishShow();
}

/// The picture fades on even when the scene that it leads to passes the player on at once.
void SceneManager::startFade(Millis duration) {
    fadeLayer_.clear();
    const DisplayObject picture = stage_.addSnapshot(fadeLayer_, current_->view_);
    picture.swallowInput();
    picture.tween({.duration = duration, .alpha = 0, .onComplete = [this] {
                       fadeLayer_.clear();
                       finishShow();
                   }});
}

void SceneManager::finishShow() {
    // Both the end of a fade and the next change come here; clearing the flag first lets only one
    // of them call didShow().
    if (std::exchange(owesDidShow_, false) && current_) std::shared_ptr(current_)->didShow();
}

void SceneManager::hideCurrent() {
    hideOverlay();
    if (current_) hide(*std::shared_ptr(current_));
    current_ = nullptr;
}

std::shared_ptr<Scene> SceneManager::build(std::string_view name, const Group& layer) const {
    std::shared_ptr<Scene> scene = factories_.at(std::string(name))();
    scene->view_ = layer.addGroup();
    return scene;
}

void SceneManager::destroy(std::shared_ptr<Scene> scene) {
    scene->view_.remove();
    stage_.destroyLater(std::move(scene));
}

// willHide() still finds the scene visible, while didHide() and onHidden come after the visit's
// timers and subscriptions have ended.
void SceneManager::hide(Scene& scene) {
    scene.willHide();
    scene.view_.setVisible(false);
    scene.whileShown_.clear();
    scene.didHide();
    scene.onHidden.emit();
}

}  // namespace brivo
