// The real program from outside: how soon it shows the lobby, and what it costs while left alone.

#include <thread>

#include "measuring/report.h"
#include "measuring/running_game.h"
#include "measuring/timings.h"

namespace brivo {
namespace {

constexpr double LAUNCH_TARGET = 800;
constexpr Point DECLINE_WELCOME_OFFER{805, 765};
constexpr Point SIGN_IN_TODAY{510, 475};
constexpr Point DECLINE_DOUBLED_REWARD{805, 725};
constexpr Point BESIDE_WINDOWS{20, 200};
/// Around the start button at its largest.
constexpr Rect START_BUTTON{680, 335, 560, 410};
/// Around the first day's button of the sign-in window at its largest.
constexpr Rect FIRST_DAY{385, 380, 250, 185};
/// A pulse is smooth to the eye at this many changes a second, through this many pictures.
constexpr double SMOOTH_CHANGES = 30;
constexpr double SMOOTH_PICTURES = 8;

void reportPulse(const std::string& name, const RunningGame::Motion& pulse) {
    report({.name = "changes of the pulsing " + name,
            .value = pulse.changesPerSecond,
            .unit = "/s",
            .atLeast = SMOOTH_CHANGES});
    report({.name = "different pictures of it",
            .value = static_cast<double>(pulse.pictures),
            .atLeast = SMOOTH_PICTURES});
}

void launch() {
    std::vector<double> first;
    std::vector<double> later;
    while (first.size() < 5) {
        const TemporaryFolder data;
        first.push_back(RunningGame(data.path()).waitForLobby() / 1.0ms);
        later.push_back(RunningGame(data.path()).waitForLobby() / 1.0ms);
    }
    const auto reportLaunches = [](const std::string& name, const std::vector<double>& times) {
        report({name, percentile(times, 50), "ms", LAUNCH_TARGET,
                "slowest of 5: " + rounded(percentile(times, 100))});
    };
    reportLaunches("to the lobby, on the first launch", first);
    reportLaunches("to the lobby, on a later launch", later);
}

/// Signs in, so that the next launch shows the lobby with no window open.
void playTheFirstLaunch(const TemporaryFolder& data) {
    RunningGame game(data.path());
    game.waitForLobby();
    std::this_thread::sleep_for(1s);
    report({"share of a core under the welcome offer", game.shareOfCore(), "%", 10});
    game.click(DECLINE_WELCOME_OFFER);
    report({"share of a core under the sign-in window", game.shareOfCore(), "%", 10});
    reportPulse("first day", game.watch(FIRST_DAY));
    game.click(SIGN_IN_TODAY);
    game.click(DECLINE_DOUBLED_REWARD);
    game.click(BESIDE_WINDOWS);
    report({"share of a core in the lobby", game.shareOfCore(), "%", 10});
    report({"resident in the lobby", game.residentMegabytes(), "MB"});
}

/// Only the start button's pulse moves in the lobby of a player who has signed in today.
void playALaterLaunch(const TemporaryFolder& data) {
    RunningGame game(data.path());
    game.waitForLobby();
    std::this_thread::sleep_for(1s);
    report({"share of a core in a returning player's lobby", game.shareOfCore(), "%", 3});
    reportPulse("start button", game.watch(START_BUTTON));
    game.click(SCREEN_CENTRE);
    report({"share of a core under the stage picker", game.shareOfCore(), "%", 10});
    game.click(SCREEN_CENTRE);
    game.waitUntilStill();
    report({"share of a core while the table waits", game.shareOfCore(), "%", 1});
    report({"resident at the first table", game.residentMegabytes(), "MB"});
}

void leaveAlone() {
    const TemporaryFolder data;
    playTheFirstLaunch(data);
    playALaterLaunch(data);
}

}  // namespace
}  // namespace brivo

int main() {
    brivo::needToolkit(brivo::Toolkit::Display::Real);
    brivo::printHeading("The real program, with its sound mixed");
    brivo::launch();
    brivo::leaveAlone();
}
