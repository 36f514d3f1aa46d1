/*
 * Places children one after another along an axis, in the order in which the group lists them.
 * Both insert() and remove() end in reload(), which goes on to the outer container, so nested
 * containers settle from the inside out.
 */
#include "ui/flow_container.h"

namespace brivo {

void FlowContainer::insert(const DisplayObject& child) const {
    child.setAnchor(flow_.isReverse ? BOTTOM_RIGHT : TOP_LEFT);
    view_.insert(child);
    reload();
}

void FlowContainer::insertGap(double length) const {
    // The gap is a child like the others, with no extent across the flow.
    insert(view_.addHitArea(flow_.isVertical ? Size{0, length} : Size{length, 0}));
}

FlowContainer FlowContainer::insertContainer(Flow flow) const {
    FlowContainer inner(view_, flow);
    inner.outer_ = std::make_shared<FlowContainer>(*this);
    insert(inner.view_);
    return inner;
}

void FlowContainer::remove(const DisplayObject& child) const {
    child.remove();
    reload();
}

void FlowContainer::reload() const {
    Point next;
    for (const DisplayObject& child : view_.children()) {
        child.setPosition(next);
        const Rect taken = child.bounds();
        const Point step = flow_.isVertical ? Point{0, taken.height} : Point{taken.width, 0};
        // In a reversed row, children 100 and 60 wide go to 0 and -100, and the next would go to
        // -160.
        next = flow_.isReverse ? next - step : next + step;
    }
    if (outer_) outer_->reload();
}

}  // namespace brivo
