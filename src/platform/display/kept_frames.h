#pragma once

#include <QImage>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace brivo {

/// What was painted in small areas of the window, each with a fingerprint of all that it was
/// painted from. A pulse passes the same few steps again and again: showing what a step looked like
/// costs a copy of what differs from the step before, where painting it anew blends everything
/// that lies there.
class KeptFrames {
public:
    /// Pixels of the window that a frame changes, from `x` on in row `y`.
    struct Run {
        int y;
        int x;
        int length;
    };

    struct Frame {
        int id;
        /// In the window's coordinates, and in its pixels.
        QRect area;
        QRect pixelArea;
        std::uint64_t fingerprint;
        QImage pixels;
        /// By the frame that the window showed before.
        std::map<int, std::vector<Run>> changesFrom;
    };

    /// The painting of `area` from things with this `fingerprint`, if it is kept.
    Frame* find(const QRect& area, std::uint64_t fingerprint);
    /// What the window has just been painted with in `area`, which lies on `pixelArea` of its
    /// pixels. The oldest paintings make room for it.
    void keep(const QRect& area, const QRect& pixelArea, std::uint64_t fingerprint,
              const QImage& window);
    /// Shows `frame` in `window`, which must not share its pixels, copying only what differs from
    /// the frame that it showed last.
    void show(Frame& frame, QImage& window);
    /// Something else was painted, and the window may no longer show a kept frame as it was.
    void forgetShown() { shownId_ = 0; }
    void clear();

    int replayCount() const { return replayCount_; }

private:
    const Frame* withId(int id) const;

    /// The last found or kept at the back.
    std::deque<Frame> frames_;
    qsizetype bytes_ = 0;
    int lastId_ = 0;
    int shownId_ = 0;
    int replayCount_ = 0;
};

/// Mixes `value` into `hash`, in the way of FNV-1a.
template <typename Value>
void mixInto(std::uint64_t& hash, const Value& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;
}

}  // namespace brivo
