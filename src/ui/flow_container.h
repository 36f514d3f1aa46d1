#pragma once

#include <memory>

#include "platform/display/group.h"

namespace brivo {

/// The direction of a FlowContainer: rightwards, or downwards, unless reversed.
struct Flow {
    bool isVertical = false;
    bool isReverse = false;
};

/// Lines objects up edge to edge from its origin. Copies mean the same container.
class FlowContainer {
public:
    FlowContainer() = default;
    explicit FlowContainer(const Group& parent, Flow flow = {})
        : view_(parent.addGroup()), flow_(flow) {}

    /// Holds the children, and is what to move, scale or measure.
    const Group& view() const { return view_; }

    /// Takes `child` in at the end, anchored at the corner where the flow starts.
    void insert(const DisplayObject& child) const;
    void insertGap(double length) const;
    /// A container inside this one, which lays this one out again whenever it changes.
    FlowContainer insertContainer(Flow flow) const;
    void remove(const DisplayObject& child) const;

    void reload() const;

private:
    Group view_;
    Flow flow_;
    std::shared_ptr<const FlowContainer> outer_;
};

}  // namespace brivo
