#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "support/table_driver.h"

namespace brivo {

/// The game before its launch, and what the tests of several screens do with it.
struct ScreenTest : testing::Test, TableDriver {
    explicit ScreenTest(const DriverOptions& options = {}) : TableDriver(options) {}

    static constexpr auto NETWORK_PROBLEM =
        "網絡連線發生問題，如有未處理訂單，系統將稍後自動重試或補點。";

    /// By a way that no open window can block. No time passes.
    void goTo(std::string_view name, std::any params = {}) {
        game().scenes.gotoScene(name, {.params = std::move(params)});
    }

    void waitFor(std::string_view name) {
        advanceUntil([&] { return sceneName() == name; });
    }

    void waitForToasts() { advance(3s); }

    void tapOutside() {
        tapAt({20, 200});
        settle();
    }

    /// The texts of the group that holds `part`.
    std::vector<std::string> textsBeside(const Sighting& part) const {
        std::vector<std::string> found;
        for (const Sighting& seen : probe.look(part.object.parent())) {
            if (!seen.text.empty()) found.push_back(seen.text);
        }
        return found;
    }

    /// How the picture `image` pulses over a second, as seen at every frame.
    struct Pulse {
        int changes = 0;
        std::size_t sizes = 0;
    };
    Pulse watchPulse(std::string_view image) {
        Pulse pulse;
        std::set<double> widths;
        double width = findImage(image).bounds.width;
        for (Millis passed{}; passed < 1s; passed += Scheduler::FRAME) {
            advance(Scheduler::FRAME);
            const double next = findImage(image).bounds.width;
            pulse.changes += next != width;
            widths.insert(width = next);
        }
        pulse.sizes = widths.size();
        return pulse;
    }

    /// Whether a red dot lies on the top right corner of the picture `button`.
    bool hasDot(std::string_view button) const {
        const Point corner = findImage(button).bounds.at(TOP_RIGHT);
        return std::ranges::any_of(look(), [corner](const Sighting& seen) {
            const Point offset = seen.bounds.centre() - corner;
            return seen.image.ends_with("/notify.png") && std::hypot(offset.x, offset.y) < 44;
        });
    }
};

/// A new player in the lobby, with a scripted plug-in and no window open.
struct InLobby : ScreenTest {
    InLobby() {
        plugin.emplace();
        launchToQuietLobby();
    }
};

}  // namespace brivo
