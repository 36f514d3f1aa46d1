#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "mahjong/win_shape.h"
#include "self_play/self_play.h"

namespace brivo {
namespace {

/// Enough different hands that the processor cannot learn their branches by heart.
constexpr std::size_t HAND_COUNT = 4096;

/// The pair and five melds at random, of tiles that one set can supply.
Tiles randomCompleteHand(Random& random) {
    const auto anyTile = [&] { return random.between(FIRST_TILE, FIRST_FLOWER - 1); };
    Tiles hand(2, anyTile());
    while (hand.size() <= HAND_SIZE) {
        const Tile first = anyTile();
        const bool isChow = startsRun(first) && random.real() < 0.75;
        const Run meld = isChow ? Run{first, first + 1, first + 2} : Run{first, first, first};
        TileCounts counts(hand);
        counts.addAll(meld);
        if (std::ranges::all_of(meld, [&](Tile tile) { return counts[tile] <= 4; })) {
            hand.insert(hand.end(), meld.begin(), meld.end());
        }
    }
    return hand;
}

/// Times `analyse` on complete hands, each less `missing` tiles. Counting the tiles is included.
void measureOnHands(benchmark::State& state, int missing, auto analyse) {
    Random random(1);
    std::vector<Tiles> hands(HAND_COUNT);
    for (Tiles& hand : hands) {
        hand = randomCompleteHand(random);
        std::swap(hand.back(), hand[random.between(0, HAND_SIZE)]);
        hand.resize(hand.size() - missing);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        if (!analyse(TileCounts(hands[next++ % HAND_COUNT]))) {
            return state.SkipWithError("the analysis missed a win");
        }
    }
}

void winTestOfCompleteHand(benchmark::State& state) {
    measureOnHands(state, 0, isCompleteHand);
}

void waitsOfReadyHand(benchmark::State& state) {
    measureOnHands(state, 1, [](const TileCounts& counts) { return !findWaits(counts).empty(); });
}

void selfPlayedHand(benchmark::State& state) {
    SelfPlay selfPlay(1);
    for (auto _ : state) benchmark::DoNotOptimize(selfPlay.playHand());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(winTestOfCompleteHand);
BENCHMARK(waitsOfReadyHand);
BENCHMARK(selfPlayedHand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brivo
