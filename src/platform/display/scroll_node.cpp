/*
 * Moves a content node behind a clipping window along one axis. Drags, glides and direct jumps all
 * end in scrollTo, which clamps the offset and shifts the content the opposite way. A drag must
 * start with beginDrag, since dragTo and endDrag read the samples that it sets down, and endDrag
 * turns the latest of them into a glide.
 */
#include "platform/display/scroll_node.h"

#include <algorithm>
#include <cmath>

#include "platform/display/canvas.h"

namespace brivo {
namespace {

constexpr double DRAG_THRESHOLD = 16;
/// A flick's speed is that of the finger over this time before it lifts.
constexpr Millis FLICK_WINDOW = 100ms;
constexpr Millis FLICK_GLIDE = 900ms;
constexpr Millis WHEEL_GLIDE = 150ms;

}  // namespace

ScrollNode::ScrollNode(Canvas& canvas, Size size, Axis axis, double endMargin)
    : Node(canvas, size), axis_(axis), endMargin_(endMargin), content_(add<Node>()) {
    setFlags(ItemHasNoContents | ItemClipsChildrenToShape);
    touchHandlers.emplace_back([](const Touch&) { return true; });
    scrollTo(0);
}

void ScrollNode::scrollTo(double offset) {
    offset_ = std::clamp(offset, 0.0, lastOffset());
    const Point shift = axis_ == Axis::Vertical ? Point{0, offset_} : Point{offset_, 0};
    content_.setPose({.position = fromQt(extent().topLeft()) - shift});
}

bool ScrollNode::isDrag(Point travel) const {
    return std::abs(along(travel)) > DRAG_THRESHOLD;
}

void ScrollNode::beginDrag(Point finger) {
    recent_ = {{canvas().scheduler().elapsed(), localAlong(finger)}};
}

void ScrollNode::dragTo(Point finger) {
    const Sample sample{canvas().scheduler().elapsed(), localAlong(finger)};
    // Reads the previous sample, so it must come before the push. A finger going from 300 to 280
    // adds 20 to the offset.
    scrollTo(offset_ + recent_.back().finger - sample.finger);
    recent_.push_back(sample);
    while (sample.time - recent_.front().time > FLICK_WINDOW) recent_.pop_front();
}

void ScrollNode::endDrag() {
    // Old samples are dropped only in dragTo, so the span keeps growing while a finger rests.
    // Above 200 ms there is no flick, and a span of zero would divide by zero.
    const Millis span = canvas().scheduler().elapsed() - recent_.front().time;
    if (span <= 0ms || span > 2 * FLICK_WINDOW) return;
    // An out-cubic glide starts at three times its mean speed, which must be the finger's.
    const double travel = recent_.front().finger - recent_.back().finger;
    // A travel of 50 in 100 ms gives 50 * 900 / 100 / 3 = 150 to glide.
    glideTo(offset_ + travel * FLICK_GLIDE / span / 3, FLICK_GLIDE);
}

void ScrollNode::wheel(double distance) {
    // During a glide the distance adds to its target, not to the offset reached so far, so quick
    // turns of the wheel add up.
    glideTo((glide_.isDisposed() ? offset_ : glideTarget_) + distance, WHEEL_GLIDE);
}

double ScrollNode::localAlong(Point onScreen) const {
    return along(fromQt(mapFromItem(&canvas().root(), toQt(onScreen))));
}

double ScrollNode::lastOffset() const {
    const double end = along(fromQt(content_.extent().bottomRight())) + endMargin_;
    // Content shorter than the view gives 0, which also keeps the bounds of the clamps in order.
    return std::max(0.0, end - along({extent().width(), extent().height()}));
}

void ScrollNode::glideTo(double offset, Millis duration) {
    glideTarget_ = std::clamp(offset, 0.0, lastOffset());
    glide_ = animate(canvas().scheduler(), duration, Easing::OutCubic,
                     [this, from = offset_](double progress) {
                         scrollTo(std::lerp(from, glideTarget_, progress));
                     });
}

}  // namespace brivo
