#include "platform/display/image_node.h"

#include <QPainter>
#include <cmath>

#include "platform/display/canvas.h"

namespace brivo {
namespace {

/// Rounded up, so that neighbours in a row leave no seam.
int wholePixels(double length) {
    return static_cast<int>(std::ceil(length - 0.01));
}

/// Copies pixel for pixel onto the device's grid, which is both sharp and fast.
void blit(QPainter& painter, const QRectF& box, const QImage& pixels) {
    const QPoint corner = painter.deviceTransform().map(box.topLeft()).toPoint();
    const double ratio = painter.device()->devicePixelRatio();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // While it may have to smooth, Qt passes over its quick ways of blending.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(corner - painter.deviceTransform().map(QPoint()), pixels);
}

}  // namespace

void ImageNode::show(const Picture& picture) {
    if (std::exchange(picture_, picture) != picture) update();
}

void ImageNode::setTint(QRgb tint) {
    if (std::exchange(tint_, tint) != tint) update();
}

void ImageNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform device = painter->deviceTransform();
    const QRectF box = boundingRect();

    // While a tween changes the size on every frame, one copy at the unscaled size serves them all.
    const bool isScaling = isBeingScaled();
    const double across =
        isScaling ? canvas().pixelsPerUnit() : std::hypot(device.m11(), device.m12());
    const double down =
        isScaling ? canvas().pixelsPerUnit() : std::hypot(device.m21(), device.m22());
    const QSize size(wholePixels(box.width() * across), wholePixels(box.height() * down));
    if (size.isEmpty()) return;

    const QImage pixels = canvas().pictures().resampled(picture_, size, tint_);
    const bool isUpright = !device.isRotating() && device.m11() > 0 && device.m22() > 0;
    if (isUpright && !isScaling) return blit(*painter, box, pixels);
    painter->drawImage(box, pixels);
}

SnapshotNode::SnapshotNode(Canvas& canvas, QImage pixels)
    : Node(canvas, canvas.visibleArea().size()), pixels_(std::move(pixels)) {
    pixels_.setDevicePixelRatio(1);
}

void SnapshotNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    blit(*painter, boundingRect(), pixels_);
}

}  // namespace brivo
