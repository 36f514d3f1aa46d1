// What the table costs at 1920 x 1080 without a GPU: to build, to play at, and to wait at.

#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "support/table_driver.h"

namespace brivo {
namespace {

/// From the change of scene to the end of the first paint.
void aTableIsBuilt(benchmark::State& state) {
    TableDriver driver;
    driver.launchToQuietLobby();
    for (auto _ : state) {
        driver.sitDown();
        driver.advance(0ms);
        driver.probe.flush();
    }
}

/// The same when no tile has been painted yet, so that every picture is still to be decoded.
void theFirstTableIsBuilt(benchmark::State& state) {
    for (auto _ : state) {
        TableDriver driver;
        driver.launchToQuietLobby();
        driver.probe.flush();
        const auto start = std::chrono::steady_clock::now();
        driver.sitDown();
        driver.probe.flush();
        state.SetIterationTime((std::chrono::steady_clock::now() - start) / 1.0s);
    }
}

void aFrameOfPlay(benchmark::State& state) {
    TableDriver driver;
    driver.launchToQuietLobby();
    driver.sitDown();
    FrameTimes frames(state, driver);
    for (auto _ : state) {
        if (driver.table().isOver()) {
            driver.sitDown();
            driver.probe.flush();
        }
        driver.playLikeAComputer();
        frames.measure();
    }
}

void theTableWaits(benchmark::State& state) {
    TableDriver driver;
    driver.launchToQuietLobby();
    driver.sitDown();
    driver.advanceUntil([&] { return driver.awaitedSeat().has_value(); });
    driver.advance(2s);
    FrameTimes frames(state, driver);
    const int painted = driver.probe.paintCount();
    for (auto _ : state) frames.measure();
    state.counters["repaints"] = driver.probe.paintCount() - painted;
}

BENCHMARK(aTableIsBuilt)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(theFirstTableIsBuilt)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(aFrameOfPlay)->Unit(benchmark::kMillisecond)->Iterations(30'000);
BENCHMARK(theTableWaits)->Unit(benchmark::kMillisecond)->Iterations(3'600);

}  // namespace
}  // namespace brivo
