/*
 * Reads the command line, then either plays seeds one after the other or adds up the visits that
 * earlier runs have saved. Each seed gets a fresh Monkey, while a single Places gathers the visits
 * of them all. What is being played is kept in `current`, because a failure may arrive as an
 * exception, a signal or a sanitizer's callback. All three end in fail(), which prints the last
 * lines of the journal and the arguments for a replay.
 */
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "core/number_text.h"
#include "monkey/monkey.h"

/// Ends the process by a signal, on which the run is reported.
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace brivo {
namespace {

constexpr auto USAGE =
    R"(usage: run_monkey [--seed S] [--seeds K] [--actions N] [--twice] [--everywhere] [--places FILE]
       run_monkey --reached-by FILE...
  --seed S      the first seed (default 1)
  --seeds K     how many seeds to play, each as a new player (default 1)
  --actions N   for each seed (default 2000)
  --twice       play each seed again, and fail unless it goes the same way
  --everywhere  stop when every scene and window has been reached, and fail unless it is
  --places FILE write into FILE how often each scene and window was reached, once all passed
  --reached-by  play nothing, but fail unless the runs that wrote these files with --places
                have reached every scene and window between them
)";
constexpr int USAGE_STATUS = 2;

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t seeds = 1;
    std::uint64_t actions = 2000;
    bool twice = false;
    bool everywhere = false;
    std::filesystem::path places;
    /// Of earlier runs, to be added up instead of playing.
    std::vector<std::filesystem::path> reachedBy;
};

/// Where a signal handler can find it.
struct {
    std::uint64_t seed = 0;
    std::uint64_t actions = 0;
    Journal journal;
} current;

std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    // Both maps hold references into `options`, so what is assigned through them lands in the
    // struct that is returned, although the maps themselves are const.
    const std::map<std::string_view, bool&> flags{{"--twice", options.twice},
                                                  {"--everywhere", options.everywhere}};
    const std::map<std::string_view, std::uint64_t&> counts{
        {"--seed", options.seed}, {"--seeds", options.seeds}, {"--actions", options.actions}};
    // Counts only as the first argument. All that follows is taken for a file, even if it looks
    // like an option.
    if (!arguments.empty() && arguments.front() == "--reached-by") {
        options.reachedBy.assign(arguments.begin() + 1, arguments.end());
        return options.reachedBy.empty() ? std::nullopt : std::optional(options);
    }
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // As the last argument, with no file behind it, `--places` falls through to the counts, is
        // not found there, and so leads to the usage text.
        if (*argument == "--places" && argument + 1 != arguments.end()) {
            options.places = *++argument;
            continue;
        }
        if (flags.contains(*argument)) {
            flags.at(*argument) = true;
            continue;
        }
        const auto count = counts.find(*argument);
        // The `++argument` runs only for a known name and moves on to its value. An unknown name,
        // or a name with nothing after it, is refused.
        if (count == counts.end() || ++argument == arguments.end()) return std::nullopt;
        const auto number = parseWhole<std::uint64_t>(*argument);
        if (!number) return std::nullopt;
        count->second = *number;
    }
    return options;
}

[[noreturn]] void fail(const char* reason) {
    for (const std::string& line : current.journal.lastLines()) std::cerr << line << '\n';
    std::cerr << "monkey: " << reason << "; replay with --seed " << current.seed << " --actions "
              << current.actions << '\n';
    // Runs no destructors or exit handlers, and drops what std::cout still holds, so the line of
    // each passed seed has to be flushed when it is written.
    _exit(EXIT_FAILURE);
}

/// Returns the digest of the run.
std::size_t play(std::uint64_t seed, std::uint64_t actions, Places& places) try {
    // Replaces the journal too, so its digest starts from 0 again. Otherwise the second play of a
    // seed could not match the first.
    current = {seed, actions};
    Monkey(seed, current.journal, places).play(actions);
    // The Monkey above is a temporary and is gone by now, along with its driver, so what they
    // owned should have been freed.
    if (__lsan_do_recoverable_leak_check() != 0) fail("memory has leaked");
    return current.journal.digest();
} catch (const std::exception& error) {
    // fail() does not return, so this handler needs no digest to give back.
    fail(error.what());
}

/// Lists how often each place was seen, and tells whether all were.
bool reportVisits(const Places& places) {
    std::cout << "Times seen:\n";
    for (const auto& [place, visits] : places.visits()) {
        std::cout << "  " << place << ": " << (visits > 0 ? std::to_string(visits) : "NEVER")
                  << '\n';
    }
    return places.areAllReached();
}

int addUp(const std::vector<std::filesystem::path>& files) try {
    Places places;
    for (const std::filesystem::path& file : files) places.addSaved(file);
    std::cout << "The runs of " << files.size() << " files between them:\n";
    return reportVisits(places) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}

int run(const Options& options) {
    // These three catch what throws no exception. Monkey::perform() sets the alarm anew for each
    // action, and the last one keeps running, so it covers the leak check as well.
    __sanitizer_set_death_callback([] { fail("a sanitizer has found a fault"); });
    std::signal(SIGABRT, [](int) { fail("the game has crashed"); });
    std::signal(SIGALRM, [](int) { fail("the game hangs"); });
    // Days begin at the same moments wherever a seed is replayed.
    setenv("TZ", "CST-8", 1);
    // A failed run leaves no file, so that what its seeds reached is never counted.
    if (!options.places.empty()) std::filesystem::remove(options.places);

    Places places;
    std::uint64_t played = 0;
    // `played` grows inside the loop: `--seed 5 --seeds 3` plays 5, 6 and 7. With `--everywhere`
    // the loop may end sooner, but only between two seeds.
    while (played < options.seeds && !(options.everywhere && places.areAllReached())) {
        const std::uint64_t seed = options.seed + played++;
        const std::size_t digest = play(seed, options.actions, places);
        if (options.twice && play(seed, options.actions, places) != digest) {
            fail("the second run went another way");
        }
        std::cout << "seed " << seed << " passed" << std::endl;
    }

    std::cout << played * options.actions << " actions passed. ";
    const bool isEverywhere = reportVisits(places);
    // Written even if some places are missing, so that `--reached-by` can add up runs of which
    // none has seen everything.
    if (!options.places.empty() && !places.save(options.places)) {
        std::cerr << "monkey: cannot write " << options.places << '\n';
        return EXIT_FAILURE;
    }
    return options.everywhere && !isEverywhere ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace brivo

int main(int argc, char** argv) {
    // Without arguments the defaults hold: one seed, 1, with 2000 actions.
    const auto options = brivo::parseOptions({argv + 1, argv + argc});
    if (options && !options->reachedBy.empty()) return brivo::addUp(options->reachedBy);
    if (options) return brivo::run(*options);
    std::cerr << brivo::USAGE;
    return brivo::USAGE_STATUS;
}
