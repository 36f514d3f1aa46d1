#pragma once

#include "platform/display/device_grid.h"
#include "platform/display/node.h"
#include "platform/display/picture_cache.h"

namespace brivo {

class ImageNode : public Node {
public:
    ImageNode(Canvas& canvas, Picture picture, Size size)
        : Node(canvas, size), picture_(std::move(picture)) {}

    const Picture& picture() const { return picture_; }
    void show(const Picture& picture);
    QRgb tint() const { return tint_; }
    void setTint(QRgb tint);

    bool isOpaque() const override { return true; }
    /// Whether its painting covers every pixel of `area`, in the scene's coordinates. Known once
    /// it has been painted.
    bool hides(const QRectF& area) const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    /// Off the device's grid, turned, or while its size glides.
    void drawSmoothly(QPainter& painter, const QRectF& box, const QImage& pixels);

    Picture picture_;
    QRgb tint_ = PictureCache::NO_TINT;
    /// Whether the pixels that it was last painted from have no transparent ones.
    bool isSolidPicture_ = false;
    OffGridPicture offGrid_;
    /// Of the pixels that it was drawn from.
    qint64 offGridSource_ = 0;
};

/// Shows pixels that were taken from the screen, over the whole screen.
class SnapshotNode : public Node {
public:
    SnapshotNode(Canvas& canvas, QImage pixels);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QImage pixels_;
};

}  // namespace brivo
