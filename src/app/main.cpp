/*
 * Reads the settings, sets up the platform and runs the game until the toolkit's loop returns. The
 * platform parts are locals that the application uses by reference, so they are built before it
 * and destroyed after it. Standard exceptions end in main as one line on the error stream and a
 * failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "app/application.h"
#include "platform/audio/sdl_audio.h"
#include "platform/system/desktop_device.h"
#include "platform/system/network_http.h"
#include "platform/system/real_time_scheduler.h"
#include "platform/system/toolkit.h"

namespace brivo {
namespace {

/// Beside the program in a build folder, under share/ once installed.
std::filesystem::path findAssets() {
    const std::filesystem::path programs = Toolkit::programFolder();
    for (const auto& assets : {programs / "assets", programs.parent_path() / "share/brivo"}) {
        // Both folders must be there for a candidate to count. For a program in /opt/bin the
        // second candidate is /opt/share/brivo.
        if (is_directory(assets / "img") && is_directory(assets / "mp3")) return assets;
    }
    throw std::runtime_error("the pictures and sounds are missing from " +
                             (programs / "assets").string());
}

int play(const Settings& settings) {
    const std::filesystem::path assets = findAssets();
    Files files(settings.dataDir.empty() ? Files::standardDataFolder() : settings.dataDir);
    Toolkit toolkit(Toolkit::Display::Real);
    RealTimeScheduler scheduler;
    DesktopDevice device(settings.config.versionName);
    NetworkHttp web;
    const auto audio = openAudio(assets);
    Stage stage(scheduler, {assets, settings.config.appName, "img/icon.png", settings.window});
    // The handle has to stay in a named local, because destroying it would end the handler.
    const auto suspension = stage.onMinimized.listen(
        [&](bool isMinimized) { (isMinimized ? device.onSuspend : device.onResume).emit(); });

    // The Host's last two members keep their defaults: no plug-in and no wrapper round the server.
    const Application application({scheduler, device, files, web, *audio, stage}, settings);
    stage.show();
    return toolkit.run();
}

}  // namespace
}  // namespace brivo

int main(int argc, char** argv) {
    try {
        // The program's name in argv[0] is left out, so the list starts with the first option.
        const auto settings = brivo::readSettings({argv + 1, argv + argc}, std::getenv);
        if (!settings.wantsHelp) return brivo::play(settings);
        std::cout << brivo::usage();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "brivo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
