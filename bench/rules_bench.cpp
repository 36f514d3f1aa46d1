/*
 * Times the win test, the search for waits and whole self-played hands with Google Benchmark, and
 * prints each result beside its target. The first two run over a table of random hands built
 * before the timed loop, while the third keeps one SelfPlay going throughout. main() registers the
 * benchmarks through TargetReporter, which remembers the targets and looks them up by name when
 * results arrive.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "mahjong/win_shape.h"
#include "measuring/report.h"
#include "self_play/self_play.h"

namespace brivo {
namespace {

/// Enough different hands that the processor cannot learn their branches by heart.
constexpr std::size_t HAND_COUNT = 4096;

/// The pair and five melds at random, of tiles that one set can supply.
Tiles randomCompleteHand(Random& random) {
    const auto anyTile = [&] { return random.between(FIRST_TILE, FIRST_FLOWER - 1); };
    Tiles hand(2, anyTile());
    // The size goes 2, 5, 8, 11, 14, 17, and a rejected meld leaves it as it was for another draw.
    while (hand.size() <= HAND_SIZE) {
        const Tile first = anyTile();
        const bool isChow = startsRun(first) && random.real() < 0.75;
        const Run meld = isChow ? Run{first, first + 1, first + 2} : Run{first, first, first};
        TileCounts counts(hand);
        counts.addAll(meld);
        // Only the new meld's tiles need checking, since the counts of the others have not
        // changed.
        if (std::ranges::all_of(meld, [&](Tile tile) { return counts[tile] <= 4; })) {
            hand.insert(hand.end(), meld.begin(), meld.end());
        }
    }
    return hand;
}

/// Times `analyse` on complete hands, each less `missing` tiles. Counting the tiles is included.
void measureOnHands(benchmark::State& state, int missing, auto analyse) {
    // A fixed seed gives the same hands on every run.
    Random random(1);
    std::vector<Tiles> hands(HAND_COUNT);
    for (Tiles& hand : hands) {
        hand = randomCompleteHand(random);
        // Moves a random tile to the end, so that resize() does not always drop one from the last
        // meld. With nothing missing, only the order changes.
        std::swap(hand.back(), hand[random.between(0, HAND_SIZE)]);
        hand.resize(hand.size() - missing);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // Testing the result also keeps the compiler from dropping the work.
        if (!analyse(TileCounts(hands[next++ % HAND_COUNT]))) {
            throw std::logic_error("the analysis missed a win");
        }
    }
}

void winTestOfCompleteHand(benchmark::State& state) {
    measureOnHands(state, 0, isCompleteHand);
}

void waitsOfReadyHand(benchmark::State& state) {
    // The tile taken away would complete the hand again, so there is at least one wait.
    measureOnHands(state, 1, [](const TileCounts& counts) { return !findWaits(counts).empty(); });
}

void selfPlayedHand(benchmark::State& state) {
    SelfPlay selfPlay(1);
    for (auto _ : state) benchmark::DoNotOptimize(selfPlay.playHand());
}

/// Takes the place of the library's table, which has no column for a target.
class TargetReporter : public benchmark::BenchmarkReporter {
public:
    // `atMost` must be in `unit`, because the reported time is in that unit too.
    void add(const char* name, void (*run)(benchmark::State&), double atMost,
             benchmark::TimeUnit unit) {
        benchmark::RegisterBenchmark(name, run)->Unit(unit);
        targets_[name] = atMost;
    }

    bool ReportContext(const Context&) override { return true; }

    // `Run` is the library's type here, inherited from the reporter, not the run of tiles used
    // above. A name that was not added makes at() throw.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            report({run.benchmark_name(), run.GetAdjustedCPUTime(),
                    benchmark::GetTimeUnitString(run.time_unit),
                    targets_.at(run.benchmark_name())});
        }
    }

private:
    std::map<std::string, double> targets_;
};

}  // namespace
}  // namespace brivo

int main() {
    using namespace brivo;
    printHeading("The rules, on one core");
    TargetReporter reporter;
    reporter.add("the win test of a complete hand", winTestOfCompleteHand, 90,
                 benchmark::kNanosecond);
    reporter.add("all waits of a ready hand", waitsOfReadyHand, 1000, benchmark::kNanosecond);
    // One second divided by 5,000 hands is 200 microseconds each.
    reporter.add("a self-played hand (5,000 a second)", selfPlayedHand, 200,
                 benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
