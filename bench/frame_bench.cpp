// What a frame costs at 1920 x 1080 without a GPU, with 140 tiles on the felt.

#include <benchmark/benchmark.h>

#include <cmath>

#include "frame_times.h"
#include "support/framework_driver.h"

namespace brivo {
namespace {

DisplayObject addTiles(const Group& view) {
    constexpr ImageSheet FACES{"img/mj_tile_open_face_B_zone0.png", {96, 160}, 2};
    view.addImage("img/game_bg/base.jpg", DESIGN_SIZE).fillingScreen().setTint({0.24, 0.8, 0.64});
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 20; ++column) {
            view.addSprite(FACES, 1 + (row * 20 + column) % 42)
                .at({48.0 + 96 * column, 80.0 + 150 * row});
        }
    }
    return view.children().back();
}

void oneTileMoves(benchmark::State& state) {
    FrameworkDriver driver;
    const DisplayObject tile = addTiles(driver.view());
    FrameTimes frames(state, driver);
    for (double x = 0; state.KeepRunning(); x = std::fmod(x + 7, 1800)) {
        tile.setPosition({x, 500});
        frames.measure();
    }
}

void theWholeScreenFades(benchmark::State& state) {
    FrameworkDriver driver;
    addTiles(driver.view());
    FrameTimes frames(state, driver);
    for (double alpha = 0.1; state.KeepRunning(); alpha = std::fmod(alpha + 0.07, 1)) {
        driver.view().setAlpha(alpha);
        frames.measure();
    }
}

BENCHMARK(oneTileMoves)->Unit(benchmark::kMillisecond);
BENCHMARK(theWholeScreenFades)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brivo
