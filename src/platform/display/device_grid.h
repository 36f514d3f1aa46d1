#pragma once

#include <QImage>
#include <QPainter>

// Painting in whole pixels of the device, which is both sharp and fast.

namespace brivo {

/// Neither turned nor mirrored.
inline bool isUpright(const QTransform& transform) {
    return !transform.isRotating() && transform.m11() > 0 && transform.m22() > 0;
}

/// From here on the painter counts in the device's pixels. Returns those nearest to `box`.
inline QRect enterDeviceGrid(QPainter& painter, const QRectF& box) {
    // An edge in the middle of a pixel, as the window's may be, always goes the same way.
    const QRectF exact = painter.deviceTransform().mapRect(box).translated(0.01, 0.01);
    painter.setWorldTransform({});
    painter.setWorldTransform(painter.deviceTransform().inverted());
    return {exact.topLeft().toPoint(), exact.bottomRight().toPoint() - QPoint(1, 1)};
}

/// Has `draw` paint what lies in `box` off the grid, such as a turned or a scaled picture. Drawn
/// straight, that comes out a shade different wherever a repaint of a part of it begins; so it is
/// drawn whole into a picture in device pixels, and a repaint shows the part of that which it
/// needs.
template <typename Draw>
void drawOffGrid(QPainter& painter, const QRectF& box, const Draw& draw) {
    const QTransform device = painter.deviceTransform();
    const QRect pixels = device.mapRect(box).toAlignedRect();
    if (pixels.isEmpty()) return;
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.setRenderHints(painter.renderHints());
    onPicture.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    draw(onPicture);
    onPicture.end();

    painter.setWorldTransform({});
    painter.setWorldTransform(painter.deviceTransform().inverted());
    painter.drawImage(pixels.topLeft(), picture);
}

}  // namespace brivo
