/*
 * Plays the part of a person at the machine: it moves virtual time, sends touches and keys to the
 * stage, and reads back what is seen there. Queries start from look(), and taps find their target
 * by the same route, then let time pass. Nearly every action ends in finishStep(), which compares
 * the painted window with a fresh rendering, so a painting mistake fails the test at the step that
 * caused it.
 */
#include "support/driver.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace brivo {
namespace {

// Called while the stage is being initialised, which puts the toolkit's start ahead of the stage's
// construction.
StageOptions offScreen(Size window) {
    needToolkit();
    return {.assets = assetsFolder(), .windowSize = window};
}

[[noreturn]] void giveUp(std::string complaint, const std::vector<std::string>& texts) {
    complaint += "; the screen says:";
    for (const std::string& text : texts) complaint += " [" + text + "]";
    throw std::runtime_error(complaint);
}

std::optional<std::filesystem::path> screenshotFolder() {
    const char* folder = std::getenv("BRIVO_SCREENSHOTS");
    return folder ? std::optional<std::filesystem::path>(folder) : std::nullopt;
}

// Rounds each number to a whole unit, so a width of 10.6 reads as 11.
std::string describe(const Rect& area) {
    const auto whole = [](double units) { return std::to_string(std::lround(units)); };
    return whole(area.width) + " x " + whole(area.height) + " at (" + whole(area.left) + ", " +
           whole(area.top) + ")";
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : device(options.system),
      stage(scheduler, offScreen(options.window)),
      checksPainting_(options.checksPainting) {
    // The first painting is done here, so that later checks compare against a window that has been
    // drawn.
    stage.show();
    probe.flush();
}

void Driver::advance(Millis duration) {
    scheduler.advance(duration);
    finishStep();
}

void Driver::advanceUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before any time passes and again after every 20ms, ahead of the
    // limit, so one that comes true exactly at the limit still counts. Time moves through the
    // scheduler directly, which leaves the painting check until the end instead of repeating it up
    // to 3000 times in a minute.
    for (const Millis end = scheduler.elapsed() + limit; !condition(); scheduler.advance(20ms)) {
        if (scheduler.elapsed() >= end) giveUp("waited in vain", texts());
    }
    finishStep();
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Sighting& seen : look()) {
        if (!seen.text.empty()) texts.push_back(seen.text);
    }
    return texts;
}

// The whole text must match; showsTextWith() accepts a part of it.
bool Driver::showsText(std::string_view text) const {
    return std::ranges::count(texts(), text) > 0;
}

bool Driver::showsTextWith(std::string_view part) const {
    return std::ranges::any_of(
        texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<Sighting> Driver::images(std::string_view path) const {
    std::vector<Sighting> found = look();
    std::erase_if(found, [path](const Sighting& seen) { return seen.image != path; });
    return found;
}

Sighting Driver::findText(std::string_view text) const {
    std::vector<Sighting> found = look();
    std::erase_if(found, [text](const Sighting& seen) { return seen.text != text; });
    if (found.empty()) giveUp("no text " + std::string(text), texts());
    // look() goes from bottom to top, so the last match is the topmost.
    return found.back();
}

Sighting Driver::findImage(std::string_view path) const {
    const std::vector<Sighting> found = images(path);
    if (found.empty()) giveUp("no image " + std::string(path), texts());
    return found.back();
}

void Driver::tapAt(Point position) {
    probe.touch({Touch::Phase::Began, position});
    probe.touch({Touch::Phase::Ended, position});
    // Runs what is already due without moving the clock, then checks the painting.
    advance(0ms);
}

void Driver::tapText(std::string_view text) {
    tapAt(findText(text).bounds.centre());
    settle();
}

void Driver::tapImage(std::string_view path) {
    tapAt(findImage(path).bounds.centre());
    settle();
}

void Driver::drag(Point from, Point to) {
    probe.touch({Touch::Phase::Began, from});
    for (int step = 1; step <= 10; ++step) {
        advance(Scheduler::FRAME);
        // Ten equal moves, a frame apart: from x = 0 to x = 100 they land on 10, 20 and so on up
        // to 100.
        probe.touch({Touch::Phase::Moved, from + (to - from) * (step / 10.0)});
    }
    // The finger rests before it lifts, so the speed of the last move is not taken for a fling.
    advance(300ms);
    probe.touch({Touch::Phase::Ended, to});
    advance(0ms);
}

void Driver::pressBack() {
    stage.onKey.emit(Key::Back);
    settle();
}

void Driver::pressMenu() {
    stage.onKey.emit(Key::Menu);
    settle();
}

void Driver::type(const std::string& text) {
    // Selecting and deleting first keeps the new text from being added to the old.
    probe.pressKey("Ctrl+A");
    probe.pressKey("Del");
    probe.type(text);
    finishStep();
}

void Driver::screenshot(const std::string& name) {
    // Pending changes are painted first, or the picture would show the step before.
    probe.flush();
    if (const auto folder = screenshotFolder()) probe.saveScreenshot(*folder / (name + ".png"));
    finishStep();
}

void Driver::checkPainting() {
    // Tests run side by side, each in a process of its own.
    const auto folder = screenshotFolder();
    const std::string name = "unpainted-" + std::to_string(getpid());
    if (const auto area = probe.findUnpaintedArea(folder ? *folder / name : "")) {
        giveUp("the window was left unpainted where " + std::to_string(area->pixels) +
                   " pixels differ from a fresh rendering, within " + describe(area->bounds) +
                   (folder ? "; see " + name + "-painted.png and -rendered.png" : ""),
               texts());
    }
}

void Driver::finishStep() {
    if (checksPainting_) checkPainting();
}

}  // namespace brivo
