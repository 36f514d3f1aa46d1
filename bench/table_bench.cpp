// What the table costs at 1920 x 1080 without a GPU: to build, to play at, and to wait at.

#include "measuring/report.h"
#include "measuring/timings.h"
#include "support/table_driver.h"

namespace brivo {
namespace {

/// From the change of scene to the end of the first paint.
void buildTable(TableDriver& driver) {
    driver.sitDown();
    driver.advance(0ms);
    driver.probe.flush();
}

/// No tile has been painted yet, so every picture is still to be decoded.
void theFirstTableIsBuilt() {
    Timings tables;
    while (tables.count() < 5) {
        TableDriver driver(MEASURED);
        driver.launchToQuietLobby();
        driver.probe.flush();
        tables.measure([&] { buildTable(driver); });
    }
    tables.reportMedian("the first table of a run is built");
}

void aTableIsBuilt(TableDriver& driver) {
    Timings tables;
    while (tables.count() < 100) tables.measure([&] { buildTable(driver); });
    tables.reportMedian("a table is built", 30);
}

void aFrameOfPlay(TableDriver& driver) {
    Timings frames;
    while (frames.count() < 2000) {
        if (driver.table().isOver()) buildTable(driver);
        frames.measureFrame(driver, [&] { driver.playLikeAComputer(); });
    }
    frames.reportMedian("a frame of play", 2);
}

void theTableWaits(TableDriver& driver) {
    buildTable(driver);
    driver.advanceUntil([&] { return driver.awaitedSeat() == SeatName::B; });
    driver.advance(2s);
    driver.probe.flush();
    Timings frames;
    for (Millis waited{}; waited < 60s; waited += Scheduler::FRAME) frames.measureFrame(driver);
    report({"repaints in a minute of waiting", static_cast<double>(frames.count()), "", 0});
}

}  // namespace
}  // namespace brivo

int main() {
    using namespace brivo;
    printHeading("The table (median)");
    theFirstTableIsBuilt();
    TableDriver driver(MEASURED);
    driver.launchToQuietLobby();
    aTableIsBuilt(driver);
    aFrameOfPlay(driver);
    theTableWaits(driver);
}
