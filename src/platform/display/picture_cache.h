#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <filesystem>
#include <optional>
#include <string_view>

namespace brivo {

/// A picture file, or a frame of one.
struct Picture {
    /// An asset's name, or the absolute path of a download.
    QString path;
    QSize fileSize;
    QRect part;
    /// The number of the sheet's frame that `part` is, 0 for none.
    int frame = 0;

    bool operator==(const Picture&) const = default;
};

/// Decodes pictures when they are first painted and keeps them at their size on screen, the most
/// recently used first.
class PictureCache {
public:
    static constexpr QRgb NO_TINT = 0xffffffff;

    explicit PictureCache(const std::filesystem::path& assets);

    std::optional<Picture> findAsset(std::string_view path);
    /// Throws std::runtime_error when there is none.
    Picture asset(std::string_view path);
    /// None unless the file holds a whole picture of a sensible size.
    std::optional<Picture> download(const std::filesystem::path& file);

    QImage resampled(const Picture& picture, QSize size, QRgb tint);
    /// The same, made from the copy at `near` if it has to be made: scaling a copy of nearly the
    /// right size takes a fraction of the time that decoding the file does.
    QImage resampled(const Picture& picture, QSize size, QRgb tint, QSize near);
    /// How many copies it has made.
    int madeCount() const { return madeCount_; }

    /// Forgets what was made for another window size, and keeps about four screens from now on.
    void resetFor(QSize screenPixels);

private:
    struct Key {
        Picture picture;
        QSize size;
        QRgb tint;

        bool operator==(const Key&) const = default;
        friend std::size_t qHash(const Key& key, std::size_t seed) {
            return qHashMulti(seed, key.picture.path, key.picture.part, key.size, key.tint);
        }
    };

    template <typename Make>
    QImage kept(const Key& key, Make make);
    QImage original(const Picture& picture);
    QString fileOf(const QString& path) const;

    QString assets_;
    QHash<QString, QSize> assetSizes_;
    QCache<Key, QImage> images_;
    /// A picture that is shown in pieces stays decoded, since its other pieces will follow.
    QCache<QString, QImage> wholes_;
    int madeCount_ = 0;
};

}  // namespace brivo
