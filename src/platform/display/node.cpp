/*
 * Keeps the tree of display nodes, their geometry and their removal. A node's transform comes from
 * its pose, and an anchor in the pose depends on the node's extent, which for a group without a
 * box depends on its children. So a change of pose, box or parent is followed by a walk up the
 * tree that places anchored nodes afresh.
 */
#include "platform/display/node.h"

#include <algorithm>

#include "platform/display/canvas.h"

namespace brivo {
namespace {

/// QRectF::united would skip a rectangle without area, such as a gap in a row.
QRectF around(const QRectF& a, const QRectF& b) {
    return {QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

}  // namespace

Node::Node(Canvas& canvas) : canvas_(canvas) {
    setFlag(ItemHasNoContents);
}

Node::Node(Canvas& canvas, Size box) : isSolid(true), canvas_(canvas) {
    setBox(box);
}

// The old parent is read before it is replaced, because losing a child can move its anchor too.
// Adopting a node that is already a child here just raises it to the top.
void Node::adopt(Node& child) {
    Node* previous = child.parentNode();
    child.setParentItem(this);
    child.setZValue(canvas_.nextDepth());
    if (previous && previous != this) previous->placeWithAncestors();
    placeWithAncestors();
}

// Handles expire and tweens stop before the node leaves the scene. onRemoved comes last, when the
// tree is whole again; the nodes in `retired` must still exist then, which is why destruction is
// put off.
void Node::remove() {
    std::vector<Node*> retired;
    retire(retired);
    Node* previous = parentNode();
    canvas_.scene()->removeItem(this);
    canvas_.destroyLater(std::shared_ptr<Node>(this));
    if (previous) previous->placeWithAncestors();
    for (Node* node : retired) node->onRemoved.emit();
}

void Node::retire(std::vector<Node*>& retired) {
    self_.reset();
    tweens.dispose();
    kept.dispose();
    retired.push_back(this);
    for (Node* child : childNodes()) child->retire(retired);
}

std::vector<Node*> Node::childNodes() const {
    std::vector<Node*> children;
    for (QGraphicsItem* child : childItems()) {
        // The cast holds only for nodes, so widgets placed below an item are passed over.
        if (!child->isWidget()) children.push_back(static_cast<Node*>(child));
    }
    return children;
}

void Node::setPose(const Pose& pose) {
    pose_ = pose;
    place();
    if (parentNode()) parentNode()->placeWithAncestors();
}

void Node::setBox(Size box) {
    // Qt must hear of the change while boundingRect still gives the old box, or its index of the
    // scene goes wrong.
    prepareGeometryChange();
    box_ = QRectF(-box.width / 2, -box.height / 2, box.width, box.height);
    placeWithAncestors();
}

// std::max relies on the order of the enum: a stepping node in a gliding group counts as gliding.
Scaling Node::scaling() const {
    Scaling own = Scaling::None;
    if (canvas_.scheduler().elapsed() < scalingUntil_) {
        own = isScaledInSteps_ ? Scaling::Stepping : Scaling::Gliding;
    }
    // In a group that glides, every size is a passing one.
    return parentNode() ? std::max(own, parentNode()->scaling()) : own;
}

void Node::stopScaling() {
    const bool wasScaled = isBeingScaled();
    scalingUntil_ = {};
    if (wasScaled && !isBeingScaled()) repaintAll();
}

void Node::repaintAll() {
    update();
    for (Node* child : childNodes()) child->repaintAll();
}

std::optional<QRectF> Node::findExtent() const {
    if (box_) return box_;
    std::optional<QRectF> all;
    for (const Node* child : childNodes()) {
        if (const auto own = child->findExtent()) {
            const QRectF placed = child->mapRectToParent(*own);
            // Starts from the first child's rectangle, since starting from an empty one would draw
            // the origin into the union.
            all = around(all.value_or(placed), placed);
        }
    }
    return all;
}

void Node::place() {
    // The calls act on a point from last to first: pivot to the origin, scale, turn, move. With
    // pivot (-50, -20), scale 2 and position (300, 200), the pivot lands on (300, 200) and the
    // node's origin on (400, 240).
    const Point pivot = pose_.anchor ? fromQt(extent()).at(*pose_.anchor) : Point{};
    setTransform(QTransform::fromTranslate(pose_.position.x, pose_.position.y)
                     .rotate(pose_.rotation)
                     .scale(pose_.xScale, pose_.yScale)
                     .translate(-pivot.x, -pivot.y));
}

void Node::placeWithAncestors() {
    // Goes from the bottom up, because a group's extent is measured from children that are already
    // placed.
    for (Node* node = this; node; node = node->parentNode()) {
        if (node->pose_.anchor) node->place();
    }
}

}  // namespace brivo
