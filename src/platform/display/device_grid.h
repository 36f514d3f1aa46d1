#pragma once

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

}  // namespace brivo
