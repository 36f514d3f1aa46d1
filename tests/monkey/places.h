#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace brivo {

/// Every scene and window of the game, and how often the monkey has found itself there.
class Places {
public:
    Places();

    /// After each start.
    void watch(const Game& game);
    void noteScreen(const Game& game, const std::vector<Sighting>& screen);

    const std::map<std::string_view, int>& visits() const { return visits_; }
    bool areAllReached() const;

    /// One line a place: its name, a tab and its visits. False when it could not be written.
    bool save(const std::filesystem::path& file) const;
    /// Adds the visits that `file` holds. Throws when it cannot be read, or names a place that is
    /// not one of these.
    void addSaved(const std::filesystem::path& file);

private:
    std::map<std::string_view, int> visits_;
};

}  // namespace brivo
