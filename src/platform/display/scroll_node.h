#pragma once

#include <deque>

#include "platform/display/node.h"
#include "platform/display/scroll_view.h"

namespace brivo {

/// Scrolls on the game's scheduler; QScroller has a clock of its own and would not replay.
class ScrollNode : public Node {
public:
    ScrollNode(Canvas& canvas, Size size, Axis axis, double endMargin);

    Node& content() const { return content_; }
    double offset() const { return offset_; }
    void scrollTo(double offset);
    void stop() { glide_.dispose(); }

    /// Whether a finger that has moved this far means to scroll.
    bool isDrag(Point travel) const;
    void beginDrag(Point finger);
    void dragTo(Point finger);
    void endDrag();
    void wheel(double distance);

private:
    struct Sample {
        Millis time;
        double finger;
    };

    double along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    double localAlong(Point onScreen) const;
    double lastOffset() const;
    void glideTo(double offset, Millis duration);

    Axis axis_;
    double endMargin_;
    Node& content_;
    double offset_ = 0;
    std::deque<Sample> recent_;
    double glideTarget_ = 0;
    Disposable glide_;
};

}  // namespace brivo
