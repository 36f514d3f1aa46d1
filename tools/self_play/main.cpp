/*
 * Plays the number of hands asked for and reports how fast they went and how many were drawn.
 * parseOptions() turns the command line into Options or nothing, and run() then plays hand by hand
 * until the count is reached or an exception stops it. The exit status tells success, a failed run
 * and wrong usage apart.
 */
#include <chrono>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "self_play/self_play.h"
#include "self_play/trace.h"

namespace brivo {
namespace {

constexpr std::string_view USAGE = "usage: selfplay [--hands N] [--seed S] [--trace]\n";
constexpr int USAGE_STATUS = 2;

struct Options {
    std::uint64_t hands = 10'000;
    std::uint64_t seed = 1;
    bool trace = false;
};

std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--trace") {
            options.trace = true;
        } else if (*argument == "--hands" || *argument == "--seed") {
            // A reference to the chosen option lets both share the parsing below.
            std::uint64_t& count = *argument == "--hands" ? options.hands : options.seed;
            // This steps on to the value, so an option that ends the line without one is refused.
            if (++argument == arguments.end()) return std::nullopt;
            const auto number = parseWhole<std::uint64_t>(*argument);
            if (!number) return std::nullopt;
            count = *number;
        } else {
            return std::nullopt;
        }
    }
    // Zero hands are refused, as the share of drawn hands is divided by this number.
    return options.hands > 0 ? std::optional(options) : std::nullopt;
}

int run(const Options& options) {
    SelfPlay selfPlay(options.seed);
    std::uint64_t drawn = 0;
    const auto start = std::chrono::steady_clock::now();
    try {
        for (std::uint64_t played = 0; played < options.hands; ++played) {
            const HandRecord hand = selfPlay.playHand();
            if (!hand.win) ++drawn;
            if (options.trace) std::cout << traceLine(hand) << '\n';
        }
    } catch (const std::exception& failure) {
        // The game's own seed is printed, not the one the run began with, so a replay needs just
        // the hands of that game. A failure in the 7th hand of game 42 gives "--seed 42 --hands
        // 7".
        std::cerr << "selfplay: " << failure.what() << "; replay with --seed "
                  << selfPlay.gameSeed() << " --hands " << selfPlay.handNumber() << '\n';
        return EXIT_FAILURE;
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    const auto hands = static_cast<double>(options.hands);
    // With a trace, standard output carries one line for each hand, so the summary goes to the
    // error stream to keep out of it.
    std::ostream& summary = options.trace ? std::cerr : std::cout;
    summary << options.hands << " hands passed, " << std::fixed << std::setprecision(0)
            << hands / taken.count() << " hands per second, " << std::setprecision(2)
            << 100 * static_cast<double>(drawn) / hands << "% drawn\n";
    // Output that could not be written, such as a trace to a full disk, makes the run fail too.
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brivo

int main(int argc, char** argv) {
    const auto options = brivo::parseOptions({argv + 1, argv + argc});
    if (options) return brivo::run(*options);
    std::cerr << brivo::USAGE;
    return brivo::USAGE_STATUS;
}
