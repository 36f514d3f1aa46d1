#include "platform/display/shape_node.h"

#include <QPainter>

namespace brivo {

void ShapeNode::setLook(const Look& look) {
    prepareGeometryChange();
    look_ = look;
    setFlag(ItemHasNoContents, look.fill.alpha == 0 && look.strokeWidth == 0);
}

QRectF ShapeNode::boundingRect() const {
    const double overhang = look_.strokeWidth / 2;
    return extent().adjusted(-overhang, -overhang, overhang, overhang);
}

void ShapeNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const bool isPlain = look_.cornerRadius == 0 && look_.strokeWidth == 0;
    if (isPlain && !painter->transform().isRotating()) {
        return painter->fillRect(extent(), toQt(look_.fill));
    }
    const double radius = std::min({look_.cornerRadius, extent().right(), extent().bottom()});
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(toQt(look_.fill));
    painter->setPen(look_.strokeWidth > 0 ? QPen(toQt(look_.stroke), look_.strokeWidth)
                                          : QPen(Qt::NoPen));
    painter->drawRoundedRect(extent(), radius, radius);
}

}  // namespace brivo
