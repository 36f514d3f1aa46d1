/*
 * Replays areas of the window from stored pixels instead of painting them again. A caller asks
 * find for a frame with the same area and fingerprint and passes a hit to show; after a miss it
 * paints the area and hands the window to keep. Both record in shownId_ which frame the window now
 * holds, so that the next show can copy just the runs that differ. Other painting has to be
 * reported through forgetShown, or show would leave stale pixels behind.
 */
#include "platform/display/kept_frames.h"

#include <algorithm>
#include <cstring>

namespace brivo {
namespace {

/// Room for every step of the lobby's pulse on a full-HD window.
constexpr qsizetype MOST_BYTES = 24 << 20;
/// A gap this short between two changes is copied with them, which costs less than two copies.
constexpr int SHORTEST_GAP = 8;

/// Where `to` differs from `from`, which the window shows, or lies beyond it.
std::vector<KeptFrames::Run> changes(const KeptFrames::Frame& from, const KeptFrames::Frame& to) {
    std::vector<KeptFrames::Run> runs;
    const QRect& area = to.pixelArea;
    const QRect both = area & from.pixelArea;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* next = reinterpret_cast<const QRgb*>(to.pixels.constScanLine(y - area.top()));
        const auto* before = both.isEmpty() || y < both.top() || y > both.bottom()
                                 ? nullptr
                                 : reinterpret_cast<const QRgb*>(
                                       from.pixels.constScanLine(y - from.pixelArea.top()));
        // Where the older frame has no pixel to compare with, the pixel counts as different and
        // gets copied.
        const auto differs = [&](int x) {
            return !before || x < both.left() || x > both.right() ||
                   next[x - area.left()] != before[x - from.pixelArea.left()];
        };
        for (int x = area.left(); x <= area.right();) {
            if (!differs(x)) {
                ++x;
                continue;
            }
            int end = x + 1;
            // If pixels 10 and 15 differ, the four between them are bridged and the run is six
            // long. Eight equal pixels in a row end the run and are then trimmed off; pixel x
            // itself differs, so trimming goes no further than that.
            for (int gap = 0; end <= area.right() && gap < SHORTEST_GAP; ++end) {
                gap = differs(end) ? 0 : gap + 1;
            }
            // The copy ends at the last pixel that differs.
            while (!differs(end - 1)) --end;
            runs.push_back({y, x, end - x});
            x = end;
        }
    }
    return runs;
}

}  // namespace

KeptFrames::Frame* KeptFrames::find(const QRect& area, std::uint64_t fingerprint) {
    const auto found = std::find_if(frames_.begin(), frames_.end(), [&](const Frame& frame) {
        return frame.fingerprint == fingerprint && frame.area == area;
    });
    if (found == frames_.end()) return nullptr;
    // Moves the hit to the back, since room is made at the front. Other frames shift as well, so a
    // pointer from an earlier find may now lead to a different frame.
    std::rotate(found, found + 1, frames_.end());
    return &frames_.back();
}

void KeptFrames::keep(const QRect& area, const QRect& pixelArea, std::uint64_t fingerprint,
                      const QImage& window) {
    frames_.push_back({++lastId_, area, pixelArea, fingerprint, window.copy(pixelArea), {}});
    shownId_ = lastId_;
    bytes_ += frames_.back().pixels.sizeInBytes();
    // At 4 bytes a pixel, an area of 400 by 300 takes 480000 bytes, so 52 of them fit. A frame
    // that is over the limit by itself is dropped at once; shownId_ then finds nothing, and the
    // next show copies every row.
    while (bytes_ > MOST_BYTES) {
        bytes_ -= frames_.front().pixels.sizeInBytes();
        frames_.pop_front();
    }
}

void KeptFrames::show(Frame& frame, QImage& window) {
    ++replayCount_;
    const Frame* shown = withId(std::exchange(shownId_, frame.id));
    if (!shown) {
        for (int y = 0; y < frame.pixels.height(); ++y) {
            std::memcpy(
                window.scanLine(frame.pixelArea.top() + y) + frame.pixelArea.left() * sizeof(QRgb),
                frame.pixels.constScanLine(y), frame.pixels.bytesPerLine());
        }
        return;
    }
    // Ids are not used twice, even after clear, so a stored list stays right. Showing the same
    // frame again yields an empty list and copies nothing.
    auto runs = frame.changesFrom.find(shown->id);
    if (runs == frame.changesFrom.end()) {
        runs = frame.changesFrom.emplace(shown->id, changes(*shown, frame)).first;
    }
    const QPoint corner = frame.pixelArea.topLeft();
    for (const Run& run : runs->second) {
        std::memcpy(reinterpret_cast<QRgb*>(window.scanLine(run.y)) + run.x,
                    reinterpret_cast<const QRgb*>(frame.pixels.constScanLine(run.y - corner.y())) +
                        (run.x - corner.x()),
                    run.length * sizeof(QRgb));
    }
}

void KeptFrames::clear() {
    frames_.clear();
    bytes_ = 0;
    shownId_ = 0;
}

const KeptFrames::Frame* KeptFrames::withId(int id) const {
    const auto found = std::find_if(frames_.begin(), frames_.end(),
                                    [id](const Frame& frame) { return frame.id == id; });
    return found == frames_.end() ? nullptr : &*found;
}

}  // namespace brivo
