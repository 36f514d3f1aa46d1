// What a frame costs at 1920 x 1080 without a GPU, with 140 tiles on the felt.

#include "measuring/report.h"
#include "measuring/timings.h"
#include "support/framework_driver.h"

namespace brivo {
namespace {

// Returns the last child of the view, which is the last tile added, so a caller can move one tile
// among 140. The face index wraps after 42: row 2, column 2 is number 42 and starts again at 1.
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

void oneTileMoves() {
    FrameworkDriver driver(MEASURED);
    const DisplayObject tile = addTiles(driver.view());
    // Paints the new screen now, so that its first paint is not charged to the first measured
    // frame.
    driver.probe.flush();
    Timings frames;
    // From 0 to 1799 in steps of 7 makes 258 positions, each different from the last.
    for (double x = 0; x < 1800; x += 7) {
        frames.measureFrame(driver, [&] { tile.setPosition({x, 500}); });
    }
    frames.reportMedian("one tile moves", 1);
}

void theWholeScreenFades() {
    FrameworkDriver driver(MEASURED);
    addTiles(driver.view());
    driver.probe.flush();
    Timings frames;
    // Alpha runs from 0.99 down to 0.01, so the view is partly transparent in each of the 99
    // frames.
    for (int percent = 99; percent > 0; --percent) {
        frames.measureFrame(driver, [&] { driver.view().setAlpha(percent / 100.0); });
    }
    frames.reportMedian("the whole screen fades", 12);
}

}  // namespace
}  // namespace brivo

int main() {
    brivo::printHeading("A frame with 140 tiles (median)");
    brivo::oneTileMoves();
    brivo::theWholeScreenFades();
}
