#pragma once

#include <map>
#include <span>

#include "measuring/timings.h"
#include "support/table_driver.h"

namespace brivo {

/// A player who visits every screen and window by taps, with each frame painted and timed.
class Tour : public TableDriver {
public:
    Tour() : TableDriver(MEASURED) {}

    /// A visit that starts and ends in the lobby.
    struct Stop {
        const char* name;
        void (*visit)(Tour& tour);
    };

    /// All but those of a game.
    static std::span<const Stop> stops();

    /// From the lobby back to the lobby. Returns the number of hands.
    int playGame();

    /// For a long run: it paints every screen and about every turn, but not every frame.
    bool isInAHurry = false;
    /// The frames so far, by the name of the scene in which they began.
    std::map<std::string, Timings, std::less<>> frames;
    /// When set, frames are kept under this name instead.
    std::optional<std::string> label;

private:
    void frame(const Callback& input = [] {});
    void watch(Millis duration);
    void press(Point position);
    void press(const std::string& picture);
    void pressText(const std::string& text);
    void goBack();
    void openMenu();
    /// There and back, with the glide after each.
    void flick(Point from, Point to);
    void makeNextMove();
    void lookAtHandResult();
    void lookAtFinalSettlement();
};

}  // namespace brivo
