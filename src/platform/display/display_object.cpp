/*
 * Carries out what handles ask of their nodes. Each call looks the node up through a weak pointer,
 * and once it is gone does nothing or returns an empty value. Changes of place, scale and rotation
 * read the whole pose, alter a part and set it again. Tweens, timers, subscriptions and handlers
 * are stored in the node itself, which is why their callbacks may hold a plain pointer to it.
 * Coordinates pass between an object and the design area by way of the canvas's root.
 */
#include "platform/display/display_object.h"

#include <cmath>

#include "platform/display/canvas.h"
#include "platform/display/group.h"

namespace brivo {
namespace {

Pose poseOf(const Node* node) {
    return node ? node->pose() : Pose{};
}

template <typename Change>
void changePose(Node* node, Change change) {
    if (!node) return;
    Pose pose = node->pose();
    change(pose);
    node->setPose(pose);
}

void startTween(Node& node, const Tween& tween) {
    // The starting values are taken when the tween starts, but each step reads the current pose
    // and overwrites only what the tween names. Tweens of position and of rotation can therefore
    // run side by side. Moving x from 100 to 300 gives 150 at a progress of 0.25.
    const auto step = [&node, tween, from = node.pose(), alpha = node.opacity()](double progress) {
        Pose pose = node.pose();
        if (tween.x) pose.position.x = std::lerp(from.position.x, *tween.x, progress);
        if (tween.y) pose.position.y = std::lerp(from.position.y, *tween.y, progress);
        if (tween.scale) pose.xScale = std::lerp(from.xScale, *tween.scale, progress);
        if (tween.scale) pose.yScale = std::lerp(from.yScale, *tween.scale, progress);
        if (tween.rotation) pose.rotation = std::lerp(from.rotation, *tween.rotation, progress);
        if (tween.alpha) node.setOpacity(std::lerp(alpha, *tween.alpha, progress));
        node.setPose(pose);
    };
    Scheduler& scheduler = node.canvas().scheduler();
    Callback done = tween.onComplete;
    if (tween.scale) {
        node.scaleUntil(scheduler.elapsed() + tween.duration, tween.steps > 0);
        // Its pictures, drawn roughly while they were being scaled, are drawn finely from now on.
        done = [&node, onComplete = tween.onComplete] {
            // Another tween may still be scaling the node, and its own end will then do the
            // repainting. The repaint comes before `onComplete`, which may remove the object.
            if (!node.isBeingScaled()) node.repaintAll();
            if (onComplete) onComplete();
        };
    }
    animate(scheduler, tween.duration, tween.easing, step, std::move(done), tween.steps)
        .addTo(node.tweens);
}

}  // namespace

DisplayObject::DisplayObject(Node& node) : node_(node.watch()) {}

void DisplayObject::remove() const {
    if (Node* node = this->node()) node->remove();
}

void DisplayObject::toFront() const {
    if (const Group group = parent()) group.insert(*this);
}

Group DisplayObject::parent() const {
    return node() && node()->parentNode() ? Group(*node()->parentNode()) : Group();
}

Point DisplayObject::position() const {
    return poseOf(node()).position;
}

void DisplayObject::setPosition(Point position) const {
    changePose(node(), [&](Pose& pose) { pose.position = position; });
}

void DisplayObject::setAnchor(Anchor anchor) const {
    changePose(node(), [&](Pose& pose) { pose.anchor = anchor; });
}

double DisplayObject::scale() const {
    return poseOf(node()).xScale;
}

void DisplayObject::setScale(double x, double y) const {
    changePose(node(), [&](Pose& pose) {
        pose.xScale = x;
        pose.yScale = y;
    });
}

double DisplayObject::rotation() const {
    return poseOf(node()).rotation;
}

void DisplayObject::setRotation(double degrees) const {
    changePose(node(), [&](Pose& pose) { pose.rotation = degrees; });
}

double DisplayObject::alpha() const {
    return node() ? node()->opacity() : 0;
}

void DisplayObject::setAlpha(double alpha) const {
    if (Node* node = this->node()) node->setOpacity(alpha);
}

bool DisplayObject::isVisible() const {
    return node() && node()->isVisible();
}

void DisplayObject::setVisible(bool visible) const {
    if (Node* node = this->node()) node->setVisible(visible);
}

// Whatever covers the whole object also covers its centre, so only the nodes found there are
// tried. They come from the top down, and the search ends at the object itself or at something
// inside it. The effective opacity counts, since a faded group lets the object show through.
bool DisplayObject::isCovered() const {
    const Node* self = node();
    if (!self) return false;
    const QRectF box = self->mapRectToScene(self->extent());
    for (const Node* above : self->canvas().nodesAt(contentBounds().centre())) {
        if (above == self || self->isAncestorOf(above)) break;
        const bool hides = above->isOpaque() && above->effectiveOpacity() == 1;
        if (hides && above->sceneBoundingRect().contains(box)) return true;
    }
    return false;
}

Size DisplayObject::size() const {
    return node() ? fromQt(node()->extent()).size() : Size{};
}

// For a turned object this is the upright box around it: 100 x 40 turned by 90 degrees takes 40 x
// 100, while `size` stays 100 x 40.
Rect DisplayObject::bounds() const {
    return node() ? fromQt(node()->mapRectToParent(node()->extent())) : Rect{};
}

Rect DisplayObject::contentBounds() const {
    const Node* node = this->node();
    // Measured against the root rather than the scene, so the result is in design units whatever
    // the window's size.
    return node ? fromQt(node->mapRectToItem(&node->canvas().root(), node->extent())) : Rect{};
}

Point DisplayObject::localToContent(Point point) const {
    return node() ? fromQt(node()->mapToItem(&node()->canvas().root(), toQt(point))) : Point{};
}

Point DisplayObject::contentToLocal(Point point) const {
    return node() ? fromQt(node()->mapFromItem(&node()->canvas().root(), toQt(point))) : Point{};
}

void DisplayObject::layOut(std::function<void(const Rect&)> arrange) const {
    if (!node()) return;
    // The canvas is fetched first because `arrange` may remove the object, after which `node()` is
    // null. `arrange` is called before it is moved into the listener, as a moved-from function can
    // no longer be relied on.
    Canvas& canvas = node()->canvas();
    arrange(canvas.visibleArea());
    keep(canvas.onReshaped.listen(std::move(arrange)));
}

void DisplayObject::pinTo(Anchor screenPoint, Point offset) const {
    // The screen's centre never moves, so it is looked up once, before any group animates.
    layOut([=, *this, centre = parent().contentToLocal(SCREEN_CENTRE)](const Rect& screen) {
        setPosition(centre + screen.at(screenPoint) - SCREEN_CENTRE + offset);
    });
}

void DisplayObject::onTap(Callback handler) const {
    watchTaps(std::move(handler));
    // This flag is the whole difference from `watchTaps`: the handlers share one list.
    if (Node* node = this->node()) node->takesTaps = true;
}

void DisplayObject::watchTaps(Callback handler) const {
    if (Node* node = this->node()) node->tapHandlers.push_back(std::move(handler));
}

void DisplayObject::onTouch(TouchHandler handler) const {
    if (Node* node = this->node()) node->touchHandlers.push_back(std::move(handler));
}

void DisplayObject::onRelease(Callback handler) const {
    // The empty handler is there to claim taps, and the touch handler claims every phase by
    // returning true. A cancelled touch is claimed too but does not call `handler`.
    onTap([] {});
    onTouch([handler = std::move(handler)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended) handler();
        return true;
    });
}

void DisplayObject::swallowInput() const {
    onRelease([] {});
}

void DisplayObject::releaseFocus() const {
    Node* node = this->node();
    // With no focus item the test is false, and a field elsewhere keeps the keyboard.
    if (node && node->isAncestorOf(node->scene()->focusItem())) node->canvas().releaseKeyboard();
}

void DisplayObject::tween(Tween tween) const {
    Node* node = this->node();
    if (!node) return;
    if (tween.delay <= 0ms) return startTween(*node, tween);
    const auto start = [node, tween] { startTween(*node, tween); };
    // The waiting timer is stored with the running tweens, so `cancelTweens` also stops a tween
    // that has not begun.
    node->canvas().scheduler().after(tween.delay, start).addTo(node->tweens);
}

void DisplayObject::cancelTweens() const {
    if (Node* node = this->node()) {
        node->tweens.clear();
        // `scaleUntil` has noted an end time that clearing the tweens does not take back.
        node->stopScaling();
    }
}

void DisplayObject::after(Millis delay, Callback callback) const {
    // Stored apart from the tweens, so `cancelTweens` leaves the timer running.
    if (node()) keep(node()->canvas().scheduler().after(delay, std::move(callback)));
}

void DisplayObject::keep(Disposable disposable) const {
    if (Node* node = this->node()) node->kept.addDisposable(std::move(disposable));
}

void DisplayObject::own(std::shared_ptr<void> companion) const {
    if (Node* node = this->node()) node->companions.push_back(std::move(companion));
}

Disposable DisplayObject::onRemoved(Callback handler) const {
    // If the object has already gone, the handler is dropped without being called.
    return node() ? node()->onRemoved.once(std::move(handler)) : Disposable();
}

}  // namespace brivo
