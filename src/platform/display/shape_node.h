#pragma once

#include "platform/display/node.h"

namespace brivo {

class ShapeNode : public Node {
public:
    struct Look {
        Color fill;
        double cornerRadius = 0;
        double strokeWidth = 0;
        Color stroke;
    };

    ShapeNode(Canvas& canvas, Size size, const Look& look) : Node(canvas, size) { setLook(look); }

    const Look& look() const { return look_; }
    void setLook(const Look& look);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    Look look_;
};

}  // namespace brivo
