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

/// What lies off the device's grid, such as a turned or a scaled picture, drawn whole in device
/// pixels. Drawn straight, that would come out a shade different wherever a repaint of a part of it
/// begins; a picture shows the same pixels to any repaint.
struct OffGridPicture {
    QImage pixels;
    QPoint corner;
    /// What it was drawn for.
    QTransform device;
    QRectF box;
};

/// Has `draw` paint what lies in `box`.
template <typename Draw>
OffGridPicture drawOffGrid(const QPainter& painter, const QRectF& box, const Draw& draw) {
    const QTransform device = painter.deviceTransform();
    const QRect pixels = device.mapRect(box).toAlignedRect();
    OffGridPicture picture{QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied),
                           pixels.topLeft(), device, box};
    if (picture.pixels.isNull()) return picture;
    picture.pixels.fill(Qt::transparent);
    {
        QPainter onPicture(&picture.pixels);
        onPicture.setRenderHints(painter.renderHints());
        onPicture.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        draw(onPicture);
    }
    return picture;
}

inline void showOffGrid(QPainter& painter, const OffGridPicture& picture) {
    painter.setWorldTransform({});
    painter.setWorldTransform(painter.deviceTransform().inverted());
    painter.drawImage(picture.corner, picture.pixels);
}

}  // namespace brivo
