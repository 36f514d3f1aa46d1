/*
 * Passes changes of size, fill and stroke on to the ShapeNode behind the handle, and drops them
 * when there is none.
 */
#include "platform/display/shape.h"

#include "platform/display/shape_node.h"

namespace brivo {

void Shape::setSize(Size size) const {
    if (node()) node()->setBox(size);
}

void Shape::setFill(Color fill) const {
    auto* shape = nodeAs<ShapeNode>();
    if (!shape) return;
    // setLook replaces the whole look, so the copy carries the corner radius and stroke over.
    ShapeNode::Look look = shape->look();
    look.fill = fill;
    shape->setLook(look);
}

void Shape::setStroke(double width, Color color) const {
    auto* shape = nodeAs<ShapeNode>();
    if (!shape) return;
    ShapeNode::Look look = shape->look();
    look.strokeWidth = width;
    look.stroke = color;
    shape->setLook(look);
}

}  // namespace brivo
