#pragma once

#include <QGraphicsItem>
#include <memory>
#include <optional>
#include <vector>

#include "core/color.h"
#include "core/event.h"
#include "core/time.h"
#include "platform/display/geometry.h"
#include "platform/display/touch.h"

namespace brivo {

class Canvas;

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QColor toQt(Color color) {
    return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
}

inline Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}

inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// How a tween changes the scale: in steps that a pulse comes back to again and again, or on every
/// frame to sizes that will not come again.
enum class Scaling { None, Stepping, Gliding };

struct Pose {
    Point position;
    std::optional<Anchor> anchor;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
};

/// What a DisplayObject stands for. A plain Node is a group; the other kinds have a box of their
/// own, centred on their origin.
class Node : public QGraphicsItem {
public:
    explicit Node(Canvas& canvas);
    Node(Canvas& canvas, Size box);

    /// Makes a child on top of the others.
    template <typename Kind, typename... Args>
    Kind& add(Args&&... args) {
        auto child = std::make_unique<Kind>(canvas_, std::forward<Args>(args)...);
        adopt(*child);
        return *child.release();  // an item belongs to its parent
    }

    void adopt(Node& child);
    /// Ends the node and all below it now, and has them destroyed after the present event.
    void remove();

    Canvas& canvas() const { return canvas_; }
    std::weak_ptr<Node> watch() const { return self_; }
    Node* parentNode() const { return static_cast<Node*>(parentItem()); }
    /// Bottom to top.
    std::vector<Node*> childNodes() const;

    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose);
    void setBox(Size box);
    /// Its own box, or the union of its children's.
    QRectF extent() const { return findExtent().value_or(QRectF()); }
    /// Its own, or that of a group around it. While it glides, its pictures are drawn roughly.
    Scaling scaling() const;
    bool isBeingScaled() const { return scaling() != Scaling::None; }
    /// Until `end` a tween changes its scale, in steps that come again if `inSteps`.
    void scaleUntil(Millis end, bool inSteps) {
        scalingUntil_ = end;
        isScaledInSteps_ = inSteps;
    }
    /// Ends the scaling early. What is then drawn finely is repainted.
    void stopScaling();
    /// Has it and all below it painted anew, when something that their painting follows changes.
    void repaintAll();
    /// Whether it hides what lies behind its box, but for the rim.
    virtual bool isOpaque() const { return false; }

    QRectF boundingRect() const override { return box_.value_or(QRectF()); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    /// Whether a finger finds its box; a group is found through its children.
    bool isSolid = false;
    bool takesTaps = false;
    std::vector<Callback> tapHandlers;
    std::vector<TouchHandler> touchHandlers;

    std::vector<std::shared_ptr<void>> companions;
    CompositeDisposable tweens;
    CompositeDisposable kept;
    Event<> onRemoved;

private:
    std::optional<QRectF> findExtent() const;
    void place();
    void placeWithAncestors();
    void retire(std::vector<Node*>& retired);

    Canvas& canvas_;
    /// Owns nothing: handles watch it, and it is reset on removal.
    std::shared_ptr<Node> self_{this, [](Node*) {}};
    Pose pose_;
    std::optional<QRectF> box_;
    Millis scalingUntil_{};
    bool isScaledInSteps_ = false;
};

}  // namespace brivo
