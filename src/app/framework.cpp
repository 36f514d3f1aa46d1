/*
 * Builds the parts that a Context refers to and prepares the stage for the first scene. The
 * constructor's body then sets the device's display mode, registers the sounds and the relay
 * scene, and turns device notices into alerts on the overlay.
 */
#include "app/framework.h"

#include "core/console.h"
#include "core/number_text.h"
#include "ui/relay_scene.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

constexpr int FIRST_IMMERSIVE_API_LEVEL = 19;

std::uint64_t seedFromClock(EpochSeconds now) {
    // A draw from a throwaway generator is taken off the time: at 1,700,000,000 a draw of 5000
    // gives the seed 1,699,995,000.
    return now - Random(now).between(1001, 9999);
}

void hideSystemBars(Device& device) {
    device.hideStatusBar();
    const auto level = device.info().androidApiLevel;
    // A device without an API level gets the immersive mode, as do levels from 19 up; level 18
    // gets the low profile.
    device.setSystemUi(level && *level < FIRST_IMMERSIVE_API_LEVEL ? SystemUi::LowProfile
                                                                   : SystemUi::ImmersiveSticky);
}

void dumpLaunchArgs(const std::vector<std::string>& arguments) {
    if (arguments.empty()) print_f("launchArgs is nil");
    for (int position = 0; const std::string& argument : arguments) {
        print_f("launchArgs[" + std::to_string(++position) + "] = " + argument);
    }
}

}  // namespace

// Members are built in the header's order, and later ones take references to earlier ones. The
// scenes' group joins the root before the pop-ups' group. The clock is read even when a seed is
// given, but the given seed wins.
Framework::Framework(const Host& host, const Settings& settings)
    : config_(settings.config),
      globals_(settings.globals),
      random_(settings.seed.value_or(seedFromClock(host.scheduler.now()))),
      scenes_(host.stage, host.stage.root().addGroup()),
      popups_(host.stage.root().addGroup()),
      overlay_(host.stage.root(), host.stage, scenes_, host.scheduler),
      backHistory_(host.stage, scenes_, overlay_, host.device, events_),
      audioManager_(host.audio),
      context_{config_,    globals_,     host.scheduler, random_, host.device,
               host.files, host.web,     host.stage,     scenes_, events_,
               overlay_,   backHistory_, audioManager_,  popups_} {
    hideSystemBars(host.device);
    print_f(twoDecimals(DESIGN_SIZE.width) + '\t' + twoDecimals(DESIGN_SIZE.height) + '\t' +
            twoDecimals(ASPECTRATIO));
    if (globals_.ISDEBUG) dumpLaunchArgs(settings.launchArgs);

    registerSounds(audioManager_);
    addTapSoundLayer();
    scenes_.define(scene::RELAY, [this] { return std::make_unique<RelayScene>(scenes_); });
    // The handler lives as long as notices_, the last member, which is destroyed before the
    // overlay that the handler uses.
    notices_ = host.device.onNotice.listen(
        [this](const std::string& notice) { overlay_.showAlert(notice, {"確定"}); });
}

Framework::~Framework() {
    // Runs before the members are destroyed, while the parts that the stage's handlers call still
    // exist.
    context_.stage.clear();
}

void Framework::addTapSoundLayer() {
    context_.stage.root().addScreenRect(CLEAR).watchTaps([this] { audioManager_.play("tap"); });
}

}  // namespace brivo
