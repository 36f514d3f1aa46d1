#pragma once

#include <memory>
#include <vector>

#include "platform/display/touch.h"

namespace brivo {

class Canvas;
class Node;
class ScrollNode;

/// Turns the one finger's movements into touches, taps, scrolling and keyboard focus.
class TouchRouter {
public:
    explicit TouchRouter(Canvas& canvas) : canvas_(canvas) {}

    void handle(const Touch& touch);
    void wheel(Point position, double distance);

    /// Whether the present press began on a text field.
    bool isInTextField() const { return inTextField_; }

private:
    using Chain = std::vector<std::weak_ptr<Node>>;

    void press(Point position);
    void move(Point position);
    void release(Point position);
    void cancel();

    Chain chainAt(Point position) const;
    void deliver(const Touch& touch, const Chain& chain);
    void cancelAllBut(const Chain& spared);
    void moveKeyboard(const Chain& chain);
    ScrollNode* scroller() const;

    Canvas& canvas_;
    bool isDown_ = false;
    bool isDragging_ = false;
    bool inTextField_ = false;
    Point origin_;
    /// Those that have been told of the finger and not yet of its end.
    Chain held_;
    std::weak_ptr<Node> tapTarget_;
    std::weak_ptr<Node> scroller_;
};

}  // namespace brivo
