/*
 * Holds the weighted table from which chooseAction() draws, and the actions themselves. They work
 * on the driver, and leave the checks and the next look at the screen to perform(). `foreground_`
 * therefore shows the screen as it was before the action began, and may be out of date after its
 * first tap. An action whose moment has not come, such as playing well away from a table, falls
 * back on tapping a control or does nothing.
 */
#include "monkey/monkey.h"
#include "monkey/odd_values.h"
#include "screens/match/match_params.h"

namespace brivo {
namespace {

constexpr auto WAYS_TO_PLAY = {"img/lobby/btn_start.png", "img/game_stake_btn/current_stake.png",
                               "繼續"};

std::string textOf(Point position) {
    return std::to_string(std::lround(position.x)) + ", " + std::to_string(std::lround(position.y));
}

}  // namespace

// No mood drops the first.
const std::vector<Monkey::Action> Monkey::ACTIONS{
    {"tap a control", 500, &Monkey::tapControl},
    {"tap anywhere", 80, &Monkey::tapAnywhere},
    {"tap repeatedly", 40, &Monkey::tapRepeatedly},
    {"move a finger", 50, &Monkey::moveFinger},
    {"drag", 40, &Monkey::drag},
    {"turn the wheel", 10, &Monkey::turnWheel},
    {"press back", 40, &Monkey::pressBack},
    {"press menu", 20, &Monkey::pressMenu},
    {"type", 60, &Monkey::type},
    {"play well", 120, &Monkey::playWell},
    {"skip to the last hand", 100, &Monkey::skipToLastHand},
    {"change fortune", 10, &Monkey::changeFortune},
    {"wait", 8, &Monkey::wait},
    {"resize", 2, &Monkey::resize},
    {"paint", 5, &Monkey::paint},
    {"suspend", 6, &Monkey::suspend},
    {"restart", 4, &Monkey::restart},
    {"shift the clock", 10, &Monkey::shiftClock},
    {"fill or free the disk", 3, &Monkey::fillOrFreeDisk},
};

void Monkey::tapControl() {
    tap(someControl());
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::tapRepeatedly() {
    const Point position = someControl();
    // The position is chosen once, though what lies there may change from tap to tap. If a tap
    // makes the game exit, the others are dropped and perform() starts it again.
    for (int left = chance_.between(2, 4); left > 0 && !driver_.device.hasExited; --left) {
        tap(position);
        driver_.advance(chance_.oneOf<Millis>({0ms, 0ms, 50ms}));
    }
}

// One phase alone, so that other actions happen while the finger is down.
void Monkey::moveFinger() {
    using enum Touch::Phase;
    driver_.probe.touch(
        {chance_.oneOf({Began, Began, Moved, Ended, Ended, Cancelled}), someControl()});
}

void Monkey::drag() {
    const Point from = chance_.oneIn(2) ? someControl() : anywhere();
    const Point to = anywhere();
    driver_.probe.touch({Touch::Phase::Began, from});
    // The finger passes a tenth, half and all of the way, one frame apart: from x = 100 to x = 300
    // it is seen at 120, 200 and 300.
    for (const double share : {0.1, 0.5, 1.0}) {
        driver_.advance(Scheduler::FRAME);
        driver_.probe.touch({Touch::Phase::Moved, from + (to - from) * share});
    }
    driver_.probe.touch({Touch::Phase::Ended, to});
}

void Monkey::turnWheel() {
    const Point position = someControl();
    driver_.probe.wheel(position, chance_.between(-3000, 3000));
}

void Monkey::pressBack() {
    driver_.probe.pressKey("Backspace");
}

void Monkey::pressMenu() {
    driver_.probe.pressKey("Esc");
}

void Monkey::type() {
    tapControl();
    if (chance_.oneIn(2)) driver_.probe.pressKey("Ctrl+A");
    const std::vector<std::string> texts = driver_.texts();
    // With no text on the screen the condition is true at once, so pick() never gets an empty
    // list. Otherwise the monkey may also type what it has just read.
    driver_.probe.type(texts.empty() || chance_.oneIn(2) ? oddText(chance_) : chance_.pick(texts));
    driver_.probe.pressKey(chance_.oneOf({"Return", "Left", "Del", "Tab", "Ctrl+Z", "End"}));
}

// Random taps hardly ever get to the end of a hand, let alone win it.
void Monkey::playWell() {
    for (const char* wayOn : WAYS_TO_PLAY) {
        if (const auto button = foreground_.find(wayOn)) return tap(*button);
    }
    if (driver_.sceneName() == scene::DICE_ROLL) return driver_.advance(3s);
    if (driver_.sceneName() != scene::TABLE) return tapControl();

    for (int left = chance_.between(1, 12); left > 0 && driver_.sceneName() == scene::TABLE;
         --left) {
        // Seat B has an offer, but the picture by which places.cpp knows the claim dialog is not
        // there. The action then stops, and perform() lets time pass.
        const bool isAsked = driver_.table().seat(SeatName::B).offer().has_value();
        if (isAsked && !driver_.showsImage("img/alpha_btn.png")) return;
        driver_.playLikeAComputer();
        if (driver_.device.hasExited) return;
        driver_.advance(1s);
    }
}

// What the result's own button does, fifteen hands later: no monkey sits through a whole game.
void Monkey::skipToLastHand() {
    // The jump is made only where the button for the next hand is within reach, and is a plain tap
    // on a control elsewhere.
    if (!foreground_.find("img/games_next_btn.png")) return tapControl();
    RoundData lastHand;
    lastHand.isBankerDecided = true;
    lastHand.wind = 4;
    lastHand.round = chance_.between(3, 4);
    driver_.game().scenes.gotoScene(scene::HAND_ROUTER, {.params = HandParams{lastHand}});
}

// Opens the high stages and the late buildings, and the screens of a player who is broke.
void Monkey::changeFortune() {
    if (driver_.sceneName() != scene::LOBBY) return;
    MjPlayerInfo& player = driver_.player();
    // No amount set here is negative, so checkBalances() can blame a debt on the game.
    player.setMoney(ExpValue(3, chance_.oneOf({0, 3, 4, 5, 7, 9, 14, 40, 400})));
    player.setDiamond(chance_.oneOf({0, 9, 500, 1'000'000}));
    player.addExp(chance_.oneOf({0.0, 1e3, 1e6}));
}

void Monkey::wait() {
    // Draws a limit first and then a span up to it, so that even with a limit of 40s the wait may
    // be short.
    driver_.advance(chance_.upTo(chance_.oneOf<Millis>({3s, 3s, 10s, 40s})));
}

void Monkey::resize() {
    driver_.probe.resizeWindow(chance_.oneOf<Size>(
        {{320, 180}, {640, 360}, {640, 480}, {840, 360}, {321, 700}, {1280, 181}, {1280, 720}}));
}

void Monkey::paint() {
    driver_.probe.flush();
}

void Monkey::suspend() {
    // Takes away a finger that moveFinger() may have left down.
    driver_.probe.touch({Touch::Phase::Cancelled, {}});
    driver_.device.onSuspend.emit();
    // The clock moves between the two signals, so the game wakes up at a later time than it went
    // to sleep, by as much as a day.
    driver_.scheduler.shiftClock(chance_.oneOf({std::int64_t{0}, MINUTE, HOUR, DAY}));
    driver_.device.onResume.emit();
}

void Monkey::restart() {
    const bool isPowerCut = chance_.oneIn(2);
    // A power cut leaves out exitNow(), so the saved record must be sound without it, which
    // start() checks. As start() also clears `hasExited`, perform() does not start the game a
    // second time.
    if (!isPowerCut) driver_.device.exitNow();
    start();
}

void Monkey::shiftClock() {
    // 400 days cross a new year from whatever day they are counted. The clock may also go back by
    // any of these spans.
    const std::int64_t span = chance_.oneOf({MINUTE, HOUR, 5 * HOUR, DAY, WEEK, 400 * DAY});
    driver_.scheduler.shiftClock(chance_.oneIn(3) ? -span : span);
}

void Monkey::fillOrFreeDisk() {
    auto& allowsWrite = driver_.files.allowsWrite;
    if (allowsWrite) {
        allowsWrite = {};
    } else {
        // Draws anew for each write, so of several files saved together some may get through and
        // others not. An empty function, as findLobby() sets it, lifts the limit.
        allowsWrite = [this](const std::string&) { return chance_.oneIn(4); };
    }
}

void Monkey::tap(Point position) {
    // Noted before it is made, so that a tap which crashes the game still stands in the report.
    journal_.note("  tap at " + textOf(position));
    driver_.tapAt(position);
}

Point Monkey::anywhere() {
    return driver_.stage.screen().at({chance_.real(), chance_.real()});
}

/// The less worn of two, which leads to the corners of the game sooner than an even choice.
Point Monkey::someControl() {
    if (foreground_.controls().empty()) return anywhere();
    // Scaled by 0.02 and rounded, centres that lie close together share a count: (100, 40) and
    // (110, 60) both become "2, 1". A control that has moved a little can so keep its count. One
    // that is new to the map starts at 0.
    const auto usesOf = [this](const Rect& control) -> int& {
        return uses_[driver_.sceneName() + textOf(control.centre() * 0.02)];
    };
    const Rect& first = chance_.pick(foreground_.controls());
    const Rect& second = chance_.pick(foreground_.controls());
    const Rect& control = usesOf(first) <= usesOf(second) ? first : second;
    ++usesOf(control);
    // The middle of a large one is often covered by what it holds.
    return chance_.oneIn(2) ? control.centre() : control.at({chance_.real(), chance_.real()});
}

}  // namespace brivo
