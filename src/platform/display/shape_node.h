#pragma once

#include <QImage>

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

    ShapeNode(Canvas& canvas, Size size, const Look& look);

    const Look& look() const { return look_; }
    void setLook(const Look& look);

    bool isOpaque() const override { return look_.fill.alpha == 1; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    bool showsSomething() const;
    void draw(QPainter& painter, const QRectF& box) const;
    /// The shape in the device's pixels, with most of the rows between its corners left out.
    /// Blending this costs far less than drawing a large shape anew for each frame of a fade.
    const QImage& sample(QSize fullSize, double scale);

    Look look_;
    QImage sample_;
    double sampleScale_ = 0;
};

}  // namespace brivo
