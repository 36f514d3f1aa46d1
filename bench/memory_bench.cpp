// Resident memory over a long evening. The game runs on virtual time, but in a real window and
// beside the real mixer, so that it holds what the real program does. The first figure can be
// compared with the real program's own.

#include <malloc.h>

#include "measuring/report.h"
#include "measuring/running_game.h"
#include "measuring/tour.h"
#include "platform/audio/sdl_audio.h"

namespace brivo {
namespace {

constexpr double MEMORY_TARGET = 150;
/// The target is no growth, but how full the picture cache is differs by this much between games.
constexpr double CACHE_SWING = 1;
constexpr int FURTHER_HANDS = 200;

std::unique_ptr<Audio> openWithEverySound() {
    auto audio = openAudio(assetsFolder());
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(assetsFolder() / "mp3")) {
        if (!entry.is_regular_file()) continue;
        if (entry.path().parent_path().filename() == "sound_game_open") {
            audio->play(Audio::MUSIC_CHANNEL, entry.path(), Audio::FOREVER, 0ms);
        } else {
            audio->load(entry.path());
        }
    }
    return audio;
}

/// Less the tour's own notes.
double resident(Tour& tour) {
    tour.frames.clear();
    tour.server.sent.clear();
    tour.audio.played.clear();
    return residentMegabytesOf("self");
}

/// Unlike the resident figure, this leaves out what has been freed and not yet given back.
double allocated() {
    const auto memory = mallinfo2();
    return static_cast<double>(memory.uordblks + memory.hblkhd) / 1e6;
}

}  // namespace
}  // namespace brivo

int main() {
    using namespace brivo;
    needToolkit(Toolkit::Display::Real);
    printHeading("Resident memory, with a real window and mixer");
    const auto audio = openWithEverySound();
    Tour tour;
    tour.launchToQuietLobby();
    tour.probe.flush();
    report({"in the lobby", resident(tour), "MB"});

    for (const Tour::Stop& stop : Tour::stops()) stop.visit(tour);
    tour.isInAHurry = true;
    tour.playGame();
    const double settled = resident(tour);
    report({"after every screen and a whole game", settled, "MB", MEMORY_TARGET});

    const double allocatedBefore = allocated();
    int hands = 0;
    while (hands < FURTHER_HANDS) hands += tour.playGame();
    report({"its change over " + std::to_string(hands) + " further hands", resident(tour) - settled,
            "MB"});
    report({"the change in what is allocated", allocated() - allocatedBefore, "MB", CACHE_SWING,
            "the limit allows for what the caches happen to hold"});
}
