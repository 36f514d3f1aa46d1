#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/stage_probe.h"

namespace brivo {

/// What a finger can reach: the topmost control that covers the whole screen, and all above it.
class Foreground {
public:
    Foreground() = default;
    Foreground(std::vector<Sighting> sightings, const Rect& screen);

    const std::vector<Rect>& controls() const { return controls_; }
    /// The centre of the topmost picture with that path, or text that starts so.
    std::optional<Point> find(std::string_view landmark) const;

private:
    std::vector<Sighting> sightings_;
    std::vector<Rect> controls_;
};

}  // namespace brivo
