#pragma once

#include "platform/display/display_object.h"

namespace brivo {

/// A rectangle, rounded or not; also a circle or a line.
class Shape : public Placeable<Shape> {
public:
    using Placeable::Placeable;

    void setSize(Size size) const;
    void setFill(Color fill) const;
    /// Centred on the edge.
    void setStroke(double width, Color color) const;

    Shape stroked(double width, Color color) const { return setStroke(width, color), self(); }
};

}  // namespace brivo
