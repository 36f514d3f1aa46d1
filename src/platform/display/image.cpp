/*
 * Changes what an image node shows, and its size and tint. The cache describes a picture as a path
 * and a rectangle of pixels; the node is given that description and fetches the pixels only when
 * it paints. The setters do nothing when the handle has no node.
 */
#include "platform/display/image.h"

#include <algorithm>

#include "platform/display/canvas.h"
#include "platform/display/image_node.h"

namespace brivo {
namespace {

// Throws for a part that sticks out of the picture, which is also how a frame number of 0 or past
// the last row is caught.
Picture partOf(Picture picture, const Rect& part, double density) {
    const QRect pixels =
        QRectF(QPointF(part.left, part.top) * density, QSizeF(part.width, part.height) * density)
            .toRect();
    if (!picture.part.contains(pixels)) {
        throw std::runtime_error("no such frame in " + picture.path.toStdString());
    }
    picture.part = pixels;
    return picture;
}

}  // namespace

void Image::setImage(std::string_view path) const {
    if (auto* image = nodeAs<ImageNode>()) image->show(image->canvas().pictures().asset(path));
}

void Image::setFrame(const ImageSheet& sheet, int frame) const {
    auto* image = nodeAs<ImageNode>();
    if (!image) return;
    const auto [width, height] = sheet.frameSize;
    const Picture whole = image->canvas().pictures().asset(sheet.path);
    // With a file 400 pixels wide and frames 50 wide at density 2, there are 400 / 100 = 4
    // columns, so frame 6 lies in column 1 of row 1, both counted from 0.
    const int columns = std::max(1, whole.part.width() / qRound(width * sheet.density));
    const int column = (frame - 1) % columns;
    const int row = (frame - 1) / columns;
    Picture picture = partOf(whole, {column * width, row * height, width, height}, sheet.density);
    // Lets the cache decode the frame's own file instead of the sheet.
    picture.frame = frame;
    image->show(picture);
}

void Image::setPart(std::string_view path, const Rect& part, double density) const {
    auto* image = nodeAs<ImageNode>();
    if (image) image->show(partOf(image->canvas().pictures().asset(path), part, density));
}

void Image::setSize(Size size) const {
    if (node()) node()->setBox(size);
}

void Image::setTint(Color tint) const {
    if (auto* image = nodeAs<ImageNode>()) image->setTint(toQt(tint).rgb());
}

// The size at the time of the call fixes the proportions: 100 by 50 on a screen of 200 by 200
// grows by max(2, 4) to 400 by 200.
Image Image::coveringScreen() const {
    layOut([image = self(), size = size()](const Rect& screen) {
        image.setSize(size * std::max(screen.width / size.width, screen.height / size.height));
    });
    return pinned(CENTRE);
}

Image Image::fillingScreen() const {
    layOut([image = self()](const Rect& screen) { image.setSize(screen.size()); });
    return pinned(CENTRE);
}

}  // namespace brivo
