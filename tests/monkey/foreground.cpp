/*
 * Cuts the sightings of a screen down to what a finger can reach, and looks up landmarks in the
 * rest from the top down.
 */
#include "monkey/foreground.h"

#include <algorithm>

namespace brivo {

Foreground::Foreground(std::vector<Sighting> sightings, const Rect& screen)
    : sightings_(std::move(sightings)) {
    const auto shield = std::find_if(sightings_.rbegin(), sightings_.rend(), [&](const auto& seen) {
        return seen.isControl && seen.bounds.width > screen.width - 1 &&
               seen.bounds.height > screen.height - 1;
    });
    // base() of a reverse iterator points one past its element, so `base() - 1` is the shield
    // itself, which stays as the first sighting. Without a shield nothing is cut.
    if (shield != sightings_.rend()) sightings_.erase(sightings_.begin(), shield.base() - 1);
    for (const Sighting& seen : sightings_) {
        if (seen.isControl) controls_.push_back(seen.bounds);
    }
}

std::optional<Point> Foreground::find(std::string_view landmark) const {
    const auto found = std::find_if(sightings_.rbegin(), sightings_.rend(), [&](const auto& seen) {
        return seen.image == landmark || seen.text.starts_with(landmark);
    });
    if (found == sightings_.rend()) return std::nullopt;
    return found->bounds.centre();
}

}  // namespace brivo
