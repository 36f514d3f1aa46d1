/*
 * Wraps a ScrollNode in a handle that may be empty: without a parent it has no node, its offset is
 * 0 and scrolling does nothing. TableView stacks rows in the same content, each starting where the
 * last slot ends.
 */
#include "platform/display/scroll_view.h"

#include "platform/display/scroll_node.h"

namespace brivo {

ScrollView::ScrollView(const Group& parent, Size size, Axis axis, double endMargin)
    : Placeable(parent ? Placeable(parent.node()->add<ScrollNode>(size, axis, endMargin))
                       : Placeable()) {}

Group ScrollView::content() const {
    return node() ? Group(nodeAs<ScrollNode>()->content()) : Group();
}

double ScrollView::offset() const {
    return node() ? nodeAs<ScrollNode>()->offset() : 0;
}

void ScrollView::scrollTo(double offset) const {
    if (auto* view = nodeAs<ScrollNode>()) {
        // A glide still running would overwrite the new offset at its next step.
        view->stop();
        view->scrollTo(offset);
    }
}

void ScrollView::setSize(Size size) const {
    if (node()) node()->setBox(size);
    // The last offset depends on the size, so the present one is clamped again.
    scrollTo(offset());
}

Group TableView::insertRow(double height) const {
    // Each row has a slot of fixed height, so that nothing in it moves the rows after it.
    const auto slots = content().children();
    const double top = slots.empty() ? 0 : slots.back().bounds().bottom();
    const Size slotSize{size().width, height};
    const Group slot = content().addGroup().at({slotSize.width / 2, top + height / 2});
    if (slot) slot.node()->setBox(slotSize);
    // A slot is placed by its centre, so its top left corner lies half its size back: at (-200,
    // -40) for a slot of 400 by 80.
    return slot.addGroup().at({-slotSize.width / 2, -height / 2});
}

void TableView::deleteAllRows() const {
    content().clear();
    scrollTo(0);
}

}  // namespace brivo
