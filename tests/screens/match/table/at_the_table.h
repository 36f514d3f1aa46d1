#pragma once

#include "screens/match/table/deals.h"
#include "screens/screen_test.h"

namespace brivo {

class AtTheTable : public ScreenTest {
protected:
    explicit AtTheTable(const DriverOptions& options = {}) : ScreenTest(options) {
        settings.globals.LISTEN_RATE = 0;
    }

    /// Launches the game unless it is running, and plays `deal` until somebody must act.
    void deal(const Deal& deal);
    void runUntilWaiting();
    void discard(std::string_view letter);
    void answer(BidAction action);
    void waitForEndPrompt();

    const SeatTiles& myTiles() const { return table().seat(B).tiles(); }
    int timesPlayed(const std::string& sound) const;
    /// The frames of the callouts' glyphs on the sheet "s" or "b".
    std::vector<int> glyphs(const std::string& sheet) const;

    /// The pond and every seat show the rules' tiles, with just those face up that may be seen.
    void expectMirrorsTheRules() const;
    /// At 16:9, 4:3 and 21:9.
    void screenshots(const std::string& name);

private:
    bool isLaunched_ = false;
};

}  // namespace brivo
