/*
 * Opens a modal window, slides it in, and takes it down after it has slid out. show builds the
 * groups anew in the given parent or the current scene; close can start from a tap, from the scene
 * hiding or from a caller. finishClose runs when the slide out ends, when the group is removed
 * from elsewhere, or when show finds a close still under way.
 */
#include "ui/window.h"

#include <utility>

#include "ui/palette.h"

namespace brivo {
namespace {

constexpr Millis SLIDE_TIME = 300ms;
constexpr double SLIDE_DISTANCE = 50;

void addCloseHint(const Group& dimLayer) {
    const Group hint = dimLayer.addGroup().at({0, 450});
    // The plate keeps the words apart from the captions of the screen behind them.
    hint.addRect({290, 48}, grey(0, 0.85), 24);
    hint.addText("點擊任意處關閉",
                 {.size = 32, .bold = true, .color = CREAM.withAlpha(0.7), .emboss = Emboss{}});
}

}  // namespace

void Window::show(const WindowOptions& options) {
    if (isShown_) return;
    if (group_) finishClose();
    // finishClose emits onClose, whose handler may have shown the window again, so isShown_ is
    // asked once more.
    if (isShown_ || !scenes_.current()) return;

    isShown_ = true;
    build(options);
    create(view_);
    beforeShow();
    // create or beforeShow may have called close, and a slide in must not run over its slide out.
    if (!isShown_) return;

    overlayGroup_.faded(0).tween({.duration = SLIDE_TIME, .easing = Easing::OutCubic, .alpha = 1});
    view_.faded(0).at({0, SLIDE_DISTANCE});
    view_.tween({.duration = SLIDE_TIME, .easing = Easing::OutCubic, .y = 0, .alpha = 1});
}

void Window::build(const WindowOptions& options) {
    Scene& scene = *scenes_.current();
    group_ = (options.parent ? options.parent : scene.view()).addGroup().pinned(CENTRE);
    group_.own(shared_from_this());
    group_.addScreenRect(CLEAR).swallowInput();
    scene.onHidden.listen([this] { close(); }).addTo(whileShown_);
    removal_ = group_.onRemoved([this] { finishClose(); });

    overlayGroup_ = group_.addGroup();
    overlayGroup_.addScreenRect(grey(0, 0.5));
    if (options.closeOnTouchOutside) {
        addCloseHint(overlayGroup_);
        overlayGroup_.onTap([this] { close(); });
    }

    view_ = group_.addGroup();
    view_.swallowInput();
}

void Window::close() {
    if (!std::exchange(isShown_, false)) return;
    whileShown_.clear();
    // Added last, this clear rectangle lies on top and swallows taps during the slide out.
    group_.addScreenRect(CLEAR).swallowInput();
    group_.releaseFocus();

    overlayGroup_.cancelTweens();
    overlayGroup_.tween({.duration = SLIDE_TIME, .easing = Easing::OutCubic, .alpha = 0});
    view_.cancelTweens();
    view_.tween({.duration = SLIDE_TIME,
                 .easing = Easing::OutCubic,
                 .y = SLIDE_DISTANCE,
                 .alpha = 0,
                 .onComplete = [this] { finishClose(); }});
}

void Window::finishClose() {
    isShown_ = false;
    whileShown_.clear();
    // Dropped before group_.remove(), whose removal handler would otherwise call finishClose a
    // second time.
    removal_ = {};
    afterClose();
    group_.remove();
    onClose.emit();
}

}  // namespace brivo
