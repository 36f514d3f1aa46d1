/*
 * Runs one seed from the first start of the game to a last visit to the lobby. Each action goes
 * through perform(), which sets the alarm, runs the action, starts a game that has exited again,
 * lets time pass and makes the checks. It ends with a look at the screen, which gives the next
 * action its `foreground_` and feeds the digest. A failed check throws and so ends the run. The
 * choices are drawn from one `chance_`, so adding or moving a draw changes what a seed plays.
 */
#include "monkey/monkey.h"

#include <unistd.h>

#include <numeric>

namespace brivo {
namespace {

constexpr int ACTIONS_PER_MOOD = 200;
constexpr int MOST_STEPS_TO_LOBBY = 300;
/// Of real time. An action that takes longer has hung, and the alarm ends the process.
constexpr unsigned PATIENCE_SECONDS = 120;

constexpr auto START_BUTTON = "img/lobby/btn_start.png";
constexpr auto UPDATE_PROMPT = "我們推出了新版本";
constexpr auto EXIT_QUESTIONS = {"真的要離開遊戲嗎", "確定要離開遊戲嗎"};
/// What a player who wants to get to the lobby would tap, the best first.
constexpr auto WAYS_OUT = {"跳過", "返回大廳", "回到大廳", "確定", "Confirm", "img/close.png"};

DriverOptions someMachine(Chance& chance) {
    return {.system = {.platformName = chance.oneOf({"Linux", "Linux", "Android", "iPhone OS"}),
                       .appVersion = "24.04.04"},
            .window = {640, 360},
            .checksPainting = false};
}

}  // namespace

// Members are built in the order of the header: `chance_` is ready when someMachine() draws from
// it, and `console_` already holds std::cout when the driver is built.
Monkey::Monkey(std::uint64_t seed, Journal& journal, Places& places)
    : journal_(journal), places_(places), chance_(seed), driver_(someMachine(chance_)) {
    if (chance_.oneIn(2)) driver_.plugin.emplace();
}

void Monkey::play(std::uint64_t actions) {
    changeMood();
    start();
    lookAround();
    for (std::uint64_t done = 1; done <= actions; ++done) {
        perform(chooseAction());
        // The default 2000 actions thus make ten moods. The steps of findLobby() come on top of
        // `actions`.
        if (done % ACTIONS_PER_MOOD != 0) continue;
        if (chance_.oneIn(2)) findLobby();
        changeMood();
    }
    findLobby();
}

void Monkey::start() {
    plugin_.reset();
    driver_.stop();
    // Checked between two games, when the one before can no longer write.
    checkSavedRecord();

    Globals& switches = driver_.settings.globals;
    switches.ISDEBUG = chance_.oneIn(4);
    // Only a debug game may show tiles or go without IS_AI. In other games `&&` and `||` skip
    // these draws.
    switches.SHOW_TILE = switches.ISDEBUG && chance_.oneIn(3);
    switches.IS_AI = !switches.ISDEBUG || !chance_.oneIn(4);
    driver_.settings.seed = chance_.between(1, 1'000'000'000);
    driver_.device.hasExited = false;
    driver_.start();
    places_.watch(driver_.game());
}

// An even mix would never stay anywhere for long. So each mood drops some actions and favours
// others, and has a network of its own.
void Monkey::changeMood() {
    weights_.clear();
    for (const Action& action : ACTIONS) {
        // The first action is multiplied by 1 or 3, the others by 0, 1 or 3. So the sum is never
        // 0, and chooseAction() has something to choose from.
        const int least = &action == &ACTIONS.front() ? 1 : 0;
        weights_.push_back(action.weight * chance_.oneOf({least, least, 1, 3}));
    }
    network_.faultRate = chance_.oneOf({0.0, 0.05, 0.2, 0.6, 1.0});
}

const Monkey::Action& Monkey::chooseAction() {
    // Weights of 500, 0 and 40 give lots from 1 to 540: up to 500 they fall on the first, from 501
    // on the third. A weight of 0 is never hit, since the lot is still above 0 after it.
    int lot = chance_.between(1, std::reduce(weights_.begin(), weights_.end()));
    std::size_t index = 0;
    while ((lot -= weights_[index]) > 0) ++index;
    return ACTIONS[index];
}

void Monkey::perform(const Action& action) {
    alarm(PATIENCE_SECONDS);
    journal_.note(std::to_string(++performed_) + " in " + driver_.sceneName() + ": " + action.name);
    (this->*action.run)();
    if (driver_.device.hasExited) start();
    plugin_.answerCalls();
    driver_.advance(chance_.oneOf<Millis>({0ms, 16ms, 100ms, 350ms, 350ms, 700ms}));

    console_.throwOnError();
    // Once for each action, rather than after each of its steps.
    driver_.checkPainting();
    checkBalances();
    lookAround();
    driver_.server.sent.clear();
}

void Monkey::lookAround() {
    std::vector<Sighting> screen = driver_.look();
    places_.noteScreen(driver_.game(), screen);
    for (const Sighting& seen : screen) {
        // Without the folder, which for a download differs from run to run.
        journal_.absorb(seen.text + seen.image.substr(seen.image.rfind('/') + 1));
    }
    foreground_ = Foreground(std::move(screen), driver_.stage.screen());
}

void Monkey::checkBalances() const {
    if (driver_.player().getMoney() < 0) throw std::runtime_error("the coins are negative");
    if (driver_.player().getDiamond() < 0) throw std::runtime_error("the diamonds are negative");
}

void Monkey::checkSavedRecord() const {
    if (!driver_.files.exists(Folder::Documents, "data.json")) return;
    const Json info = driver_.savedRecord()["player_info"];
    // Money that does not read as a number becomes -1, and so is refused like a debt.
    if (info["money"].bigNumber().value_or(-1) < 0 || !info["diamond"].amount()) {
        throw std::runtime_error("data.json holds no sound balance");
    }
}

void Monkey::findLobby() {
    network_.faultRate = 0;
    driver_.files.allowsWrite = {};
    for (int step = 0; step < MOST_STEPS_TO_LOBBY; ++step) {
        // The scene's name is not enough, as a window over the whole lobby takes the button out of
        // `foreground_`.
        if (driver_.sceneName() == scene::LOBBY && foreground_.find(START_BUTTON)) return;
        perform({"look for the lobby", 0, &Monkey::stepTowardsLobby});
    }
    std::string complaint = "there is no way to the lobby from";
    for (const std::string& text : driver_.texts()) complaint += " [" + text + "]";
    throw std::runtime_error(complaint);
}

void Monkey::stepTowardsLobby() {
    // Only a forced update may be left by a restart.
    if (foreground_.find(UPDATE_PROMPT) && !foreground_.find("跳過")) return restart();
    // Comes before WAYS_OUT, whose 確定 is also the start of the second question. A question without
    // 取消 makes value() throw, which fails the run.
    for (const char* question : EXIT_QUESTIONS) {
        if (foreground_.find(question)) return tap(foreground_.find("取消").value());
    }
    for (const char* way : WAYS_OUT) {
        if (const auto button = foreground_.find(way); button && !chance_.oneIn(4))
            return tap(*button);
    }
    if (chance_.oneIn(2)) return tapControl();
    if (driver_.sceneName() == scene::LOBBY) return tapAnywhere();
    chance_.oneIn(2) ? pressBack() : pressMenu();
}

}  // namespace brivo
