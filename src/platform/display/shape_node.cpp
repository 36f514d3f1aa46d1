#include "platform/display/shape_node.h"

#include <QtMath>

#include "platform/display/device_grid.h"

namespace brivo {
namespace {

/// The rows of a sample that lie between its upper and lower corners.
constexpr int BAND_HEIGHT = 16;

/// Draws the top and the bottom of `sample`, and its band as often as it takes to join them.
void drawLengthened(QPainter& painter, const QRect& box, const QImage& sample) {
    if (sample.height() == box.height()) return painter.drawImage(box.topLeft(), sample);
    const auto drawRows = [&](int y, int firstRow, int rows) {
        if (rows > 0) painter.drawImage(box.x(), box.y() + y, sample, 0, firstRow, -1, rows);
    };
    const int corner = (sample.height() - BAND_HEIGHT) / 2;
    const int bandsEnd = box.height() - corner;
    drawRows(0, 0, corner);
    for (int y = corner; y < bandsEnd; y += BAND_HEIGHT) {
        drawRows(y, corner, std::min(BAND_HEIGHT, bandsEnd - y));
    }
    drawRows(bandsEnd, corner + BAND_HEIGHT, corner);
}

}  // namespace

// A hit area, clear from the start, is left out of every repaint. But Qt forgets where an item was
// painted once it has no contents, and leaves that place unpainted: so a shape keeps its contents
// after it has shown something, and draws nothing while it is clear.

ShapeNode::ShapeNode(Canvas& canvas, Size size, const Look& look) : Node(canvas, size) {
    setLook(look);
    setFlag(ItemHasNoContents, !showsSomething());
}

void ShapeNode::setLook(const Look& look) {
    prepareGeometryChange();
    look_ = look;
    sample_ = {};
    if (showsSomething()) setFlag(ItemHasNoContents, false);
}

bool ShapeNode::showsSomething() const {
    return look_.fill.alpha > 0 || (look_.strokeWidth > 0 && look_.stroke.alpha > 0);
}

QRectF ShapeNode::boundingRect() const {
    const double overhang = look_.strokeWidth / 2;
    return extent().adjusted(-overhang, -overhang, overhang, overhang);
}

void ShapeNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!showsSomething()) return;
    const QTransform device = painter->deviceTransform();
    if (!isUpright(device) || !qFuzzyCompare(device.m11(), device.m22())) {
        return showOffGrid(*painter, drawOffGrid(*painter, boundingRect(),
                                                 [this](QPainter& on) { draw(on, extent()); }));
    }
    const QRect box = enterDeviceGrid(*painter, boundingRect());
    if (!box.isEmpty()) drawLengthened(*painter, box, sample(box.size(), device.m11()));
}

void ShapeNode::draw(QPainter& painter, const QRectF& box) const {
    const double radius = std::min({look_.cornerRadius, box.width() / 2, box.height() / 2});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(toQt(look_.fill));
    painter.setPen(look_.strokeWidth > 0 ? QPen(toQt(look_.stroke), look_.strokeWidth)
                                         : QPen(Qt::NoPen));
    painter.drawRoundedRect(box, radius, radius);
}

const QImage& ShapeNode::sample(QSize fullSize, double scale) {
    const int corner = qCeil((look_.cornerRadius + look_.strokeWidth) * scale);
    const QSize size(fullSize.width(), std::min(fullSize.height(), 2 * corner + BAND_HEIGHT));
    if (sample_.size() == size && sampleScale_ == scale) return sample_;

    sampleScale_ = scale;
    sample_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    sample_.fill(Qt::transparent);
    QPainter painter(&sample_);
    painter.scale(scale, scale);
    const double inset = look_.strokeWidth / 2;
    draw(painter, QRectF({}, QSizeF(size) / scale).adjusted(inset, inset, -inset, -inset));
    return sample_;
}

}  // namespace brivo
