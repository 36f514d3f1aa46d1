#pragma once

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

private:
    std::map<std::string_view, int> visits_;
};

}  // namespace brivo
