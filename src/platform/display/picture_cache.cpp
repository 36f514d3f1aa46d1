/*
 * Finds pictures and makes the scaled, tinted pixels that are painted. findAsset, asset and
 * download yield a description; resampled turns it into pixels of an exact size, looking in
 * images_ first and going to the file through original on a miss. A second, smaller cache,
 * wholes_, holds decoded files from which parts are cut. Both count their cost in bytes and drop
 * what was used longest ago.
 */
#include "platform/display/picture_cache.h"

#include <QDir>
#include <QImageReader>
#include <QPixmapCache>

namespace brivo {
namespace {

constexpr qsizetype LEAST_BYTES = 24 << 20;
constexpr qsizetype WHOLES_BYTES = 2 << 20;
constexpr int LARGEST_DOWNLOAD = 4096;

/// In one of the two formats that Qt paints fastest.
QImage decode(const QString& file) {
    QImageReader reader(file);
    // The content decides and not the suffix, so a JPEG named .png is still read.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    return image;
}

/// Each frame of a sheet is built as a file of its own too, since a sheet of tiles takes several
/// frames' time to decode: "img/dice/1.png" beside "img/dice.png".
QString pathOfFrame(const Picture& picture) {
    return picture.path.section('.', 0, -2) + '/' + QString::number(picture.frame) + ".png";
}

// A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100. Alpha stays and no channel
// grows, so premultiplied pixels remain valid.
void multiply(QImage& image, QRgb tint) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = row; pixel != row + image.width(); ++pixel) {
            *pixel = qRgba(qRed(*pixel) * qRed(tint) / 255, qGreen(*pixel) * qGreen(tint) / 255,
                           qBlue(*pixel) * qBlue(tint) / 255, qAlpha(*pixel));
        }
    }
}

}  // namespace

PictureCache::PictureCache(const std::filesystem::path& assets)
    : assets_(QString::fromStdString(assets)), images_(LEAST_BYTES), wholes_(WHOLES_BYTES) {}

std::optional<Picture> PictureCache::findAsset(std::string_view path) {
    const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    auto known = assetSizes_.find(name);
    if (known == assetSizes_.end()) {
        // Takes the size without decoding the pixels. A missing file is remembered too, with an
        // empty size, so one that appears later goes unnoticed.
        known = assetSizes_.insert(name, QImageReader(fileOf(name)).size());
    }
    if (known->isEmpty()) return std::nullopt;
    return Picture{name, *known, QRect({}, *known)};
}

Picture PictureCache::asset(std::string_view path) {
    if (const auto picture = findAsset(path)) return *picture;
    throw std::runtime_error("missing image " + std::string(path));
}

std::optional<Picture> PictureCache::download(const std::filesystem::path& file) {
    const QString path = QString::fromStdString(std::filesystem::absolute(file));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Checked before decoding, so that a huge picture costs no memory: 4096 by 100 passes, 5000 by
    // 100 does not.
    if (size.isEmpty() || std::max(size.width(), size.height()) > LARGEST_DOWNLOAD) {
        return std::nullopt;
    }
    // A download cut short still tells its size, but would paint as nothing.
    if (reader.read().isNull()) return std::nullopt;
    // The file may have held another picture before.
    for (const Key& key : images_.keys()) {
        // keys() returns a copy, which makes it possible to remove entries inside the loop.
        if (key.picture.path == path) images_.remove(key);
    }
    return Picture{path, size, QRect({}, size)};
}

QImage PictureCache::resampled(const Picture& picture, QSize size, QRgb tint) {
    return kept({picture, size, tint}, [&] {
        QImage image =
            original(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (tint != NO_TINT) multiply(image, tint);
        return image;
    });
}

// The copy at size `near` is cached in its own right and already tinted, so the tint is not
// applied again. The key does not mention `near`: whichever overload makes a size first serves
// both.
QImage PictureCache::resampled(const Picture& picture, QSize size, QRgb tint, QSize near) {
    if (size == near) return resampled(picture, size, tint);
    return kept({picture, size, tint}, [&] {
        return resampled(picture, near, tint)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

template <typename Make>
QImage PictureCache::kept(const Key& key, Make make) {
    if (const QImage* image = images_.object(key)) return *image;
    const QImage image = make();
    ++madeCount_;
    // The cache deletes an image at once if it costs more than the whole limit, so the local one
    // is returned and not the cached one.
    images_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

// A screen of 1920 by 1080 takes 8294400 bytes; four of those exceed the least limit and become
// the new one. Qt's own cache counts in kilobytes and gets a quarter, here 8100.
void PictureCache::resetFor(QSize screenPixels) {
    const qsizetype screenBytes = qsizetype{4} * screenPixels.width() * screenPixels.height();
    images_.clear();
    images_.setMaxCost(std::max(LEAST_BYTES, 4 * screenBytes));
    // Qt keeps the painted texts there.
    QPixmapCache::setCacheLimit(static_cast<int>(images_.maxCost() / 4 / 1024));
}

QImage PictureCache::original(const Picture& picture) {
    // Comes before the test for a frame, so a sheet that consists of one frame needs no separate
    // file for it.
    if (picture.part.size() == picture.fileSize) return decode(fileOf(picture.path));
    if (picture.frame > 0) return decode(fileOf(pathOfFrame(picture)));
    if (const QImage* kept = wholes_.object(picture.path)) return kept->copy(picture.part);
    const QImage whole = decode(fileOf(picture.path));
    // A whole of 1000 by 1000 takes 4000000 bytes, more than wholes_ holds, so it is not kept and
    // is decoded again for each new size of a part.
    wholes_.insert(picture.path, new QImage(whole), whole.sizeInBytes());
    return whole.copy(picture.part);
}

QString PictureCache::fileOf(const QString& path) const {
    // QDir leaves an absolute path as it is, so downloads pass through here as well as assets.
    return QDir(assets_).filePath(path);
}

}  // namespace brivo
