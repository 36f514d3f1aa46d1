// The frames of every screen and window, in a real window of 1920 x 1080 without a GPU.

#include "measuring/report.h"
#include "measuring/tour.h"

namespace brivo {
namespace {

constexpr double FRAME_TARGET = 16.7;
/// Enough for a percentile. The first visit, which decodes the pictures, is among them.
constexpr std::size_t LEAST_FRAMES = 200;

void playGames(Tour& tour) {
    constexpr std::pair<const char*, std::string_view> SCENES[] = {
        {"dice", scene::DICE_ROLL},
        {"table", scene::TABLE},
        {"result of a hand", scene::HAND_RESULT},
        {"final settlement", scene::FINAL_SETTLEMENT}};
    tour.playGame();
    for (const auto& [name, scene] : SCENES) {
        tour.frames[std::string(scene)].report95thPercentile(name, FRAME_TARGET);
    }
}

void visit(Tour& tour, const Tour::Stop& stop) {
    tour.label = stop.name;
    const Timings& frames = tour.frames[stop.name];
    while (frames.count() < LEAST_FRAMES) stop.visit(tour);
    frames.report95thPercentile(stop.name, FRAME_TARGET);
}

}  // namespace
}  // namespace brivo

int main() {
    using namespace brivo;
    needToolkit(Toolkit::Display::Real);
    printHeading("The frames that paint something (95th percentile)");
    Tour tour;
    tour.launchToQuietLobby();
    // The game comes first, so that the history has rows to scroll.
    playGames(tour);
    for (const Tour::Stop& stop : Tour::stops()) visit(tour, stop);
}
