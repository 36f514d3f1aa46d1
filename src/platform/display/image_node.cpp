#include "platform/display/image_node.h"

#include <cmath>

#include "platform/display/canvas.h"
#include "platform/display/device_grid.h"

namespace brivo {
namespace {

/// Rounded up, so that neighbours in a row leave no seam.
int wholePixels(double length) {
    return static_cast<int>(std::ceil(length - 0.01));
}

QSize sizeOf(const QRectF& box, double across, double down) {
    return {wholePixels(box.width() * across), wholePixels(box.height() * down)};
}

void blit(QPainter& painter, const QRectF& box, const QImage& pixels) {
    const QPoint corner = enterDeviceGrid(painter, box).topLeft();
    painter.drawImage(corner, pixels);
}

}  // namespace

void ImageNode::show(const Picture& picture) {
    if (std::exchange(picture_, picture) == picture) return;
    isSolidPicture_ = false;
    update();
}

void ImageNode::setTint(QRgb tint) {
    if (std::exchange(tint_, tint) != tint) update();
}

void ImageNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform device = painter->deviceTransform();
    const QRectF box = boundingRect();
    const double unscaled = canvas().pixelsPerUnit();
    const QSize plain = sizeOf(box, unscaled, unscaled);
    const QSize exact =
        sizeOf(box, std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    if (plain.isEmpty() || exact.isEmpty()) return;

    PictureCache& pictures = canvas().pictures();
    const Scaling scaling = this->scaling();
    // While a tween changes the size on every frame, one copy at the unscaled size serves them all.
    if (scaling == Scaling::Gliding) {
        return drawSmoothly(*painter, box, pictures.resampled(picture_, plain, tint_));
    }
    // A pulse comes back to each of its steps, so each is kept at its own size. Made from the
    // unscaled copy, a step costs a fraction of decoding the file again.
    const QImage pixels = scaling == Scaling::Stepping
                              ? pictures.resampled(picture_, exact, tint_, plain)
                              : pictures.resampled(picture_, exact, tint_);
    isSolidPicture_ = !pixels.hasAlphaChannel();
    if (!isUpright(device)) return drawSmoothly(*painter, box, pixels);
    offGrid_ = {};
    blit(*painter, box, pixels);
}

bool ImageNode::hides(const QRectF& area) const {
    // Its edges may fall on a pixel that it covers in part.
    const QRectF inside = sceneBoundingRect().adjusted(1, 1, -1, -1);
    return isSolidPicture_ && isVisible() && effectiveOpacity() == 1 && !isClipped() &&
           isUpright(sceneTransform()) && inside.contains(area);
}

// A turned picture, such as a seat's rack, is drawn once for as long as it stays.
void ImageNode::drawSmoothly(QPainter& painter, const QRectF& box, const QImage& pixels) {
    const bool isKept = offGrid_.device == painter.deviceTransform() && offGrid_.box == box &&
                        offGridSource_ == pixels.cacheKey();
    if (!isKept) {
        offGrid_ = drawOffGrid(painter, box, [&box, &pixels](QPainter& on) {
            // Only here: while it may have to smooth, Qt passes over its quick ways of blending.
            on.setRenderHint(QPainter::SmoothPixmapTransform);
            on.drawImage(box, pixels);
        });
        offGridSource_ = pixels.cacheKey();
    }
    showOffGrid(painter, offGrid_);
}

SnapshotNode::SnapshotNode(Canvas& canvas, QImage pixels)
    : Node(canvas, canvas.visibleArea().size()), pixels_(std::move(pixels)) {
    pixels_.setDevicePixelRatio(1);
}

void SnapshotNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    blit(*painter, boundingRect(), pixels_);
}

}  // namespace brivo
