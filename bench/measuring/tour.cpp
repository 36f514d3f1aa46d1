/*
 * Plays through the game with simulated touches and keys, and files the time of each painted frame
 * under a scene or label. The scripts in stops() and the loop in playGame() are built from
 * press(), flick() and openMenu(), which all go through frame() and then watch(). The watching
 * lets an animation finish before the next touch. Scripts find buttons by picture or by visible
 * text, so each step depends on the one before having led to the right screen.
 */
#include "measuring/tour.h"

namespace brivo {
namespace {

/// A little longer than a window takes to slide.
constexpr Millis GLANCE = 350ms;
constexpr Point BESIDE_WINDOWS{20, 200};
constexpr Point COINS{1310, 90};

}  // namespace

// The array is static, so the span stays valid after the call. The lambdas capture nothing, which
// lets them be plain function pointers, and being written inside a member they may call private
// methods.
std::span<const Tour::Stop> Tour::stops() {
    static constexpr Stop STOPS[] = {
        {"lobby, fading in",
         [](Tour& tour) {
             // Leaves the lobby first, untimed, so that there is a scene to fade from. The fade of
             // 300 ms fits within GLANCE.
             tour.game().scenes.gotoScene(scene::HISTORY);
             tour.frame([&] { tour.game().scenes.gotoScene(scene::LOBBY, {.crossFade = 300ms}); });
             tour.watch(GLANCE);
         }},
        {"stage picker",
         [](Tour& tour) {
             tour.press("lobby/btn_start");
             tour.press(BESIDE_WINDOWS);
         }},
        {"settings and a prompt",
         [](Tour& tour) {
             tour.press("lobby/btn_setting");
             tour.pressText("離開遊戲");
             tour.pressText("取消");
             tour.press(BESIDE_WINDOWS);
         }},
        {"battle log",
         [](Tour& tour) {
             tour.press("lobby/btn_setting");
             tour.pressText("戰鬥紀錄");
             tour.flick({1000, 820}, {1000, 400});
             tour.press(BESIDE_WINDOWS);
             tour.press(BESIDE_WINDOWS);
         }},
        {"renaming",
         [](Tour& tour) {
             tour.press("lobby/btn_rename");
             tour.press(BESIDE_WINDOWS);
         }},
        {"ways to get coins, and sign-in",
         [](Tour& tour) {
             tour.press("lobby/btn_everyday");
             tour.flick({900, 750}, {900, 450});
             tour.press("get_coin_view/filter_coin_off");
             tour.press("get_coin_view/button07");
             tour.press(BESIDE_WINDOWS);
         }},
        {"leaderboard",
         [](Tour& tour) {
             tour.press("lobby/btn_leaderboard");
             tour.flick({1000, 700}, {1000, 300});
             tour.press("rank/new_btn_level_off");
             tour.press(BESIDE_WINDOWS);
         }},
        {"side menu and history",
         [](Tour& tour) {
             tour.openMenu();
             tour.pressText("歷史紀錄");
             tour.flick({1000, 850}, {1000, 450});
             tour.goBack();
         }},
        {"shops",
         [](Tour& tour) {
             tour.press("lobby/btn_topup");
             tour.press(COINS);
             tour.goBack();
         }},
        {"village",
         [](Tour& tour) {
             tour.press("lobby/btn_upgrade");
             tour.flick({1800, 1060}, {1000, 1060});
             tour.goBack();
         }},
        {"alliance",
         [](Tour& tour) {
             tour.press("lobby/btn_alliance");
             tour.press("alliance/left/treasure_off");
             tour.press("alliance/left/add_off");
             tour.press("alliance/left/guide_off");
             tour.flick({1200, 850}, {1200, 450});
             tour.goBack();
         }},
    };
    return STOPS;
}

int Tour::playGame() {
    const auto handsBefore = player().getPlayCount();
    // Each game starts with the same money, whatever the one before has won or lost.
    player().setMoney(game().globals.MY_BEGIN_SCORE);
    press("lobby/btn_start");
    press("game_stake_btn/current_stake");
    while (sceneName() != scene::LOBBY) {
        makeNextMove();
        // Skipping three frames in four saves a minute, and only gives each more to paint.
        advance(isInAHurry ? 4s : 3 * Scheduler::FRAME);
    }
    watch(GLANCE);
    if (showsText("可以更好")) pressText("可以更好");
    return static_cast<int>(player().getPlayCount() - handsBefore);
}

// Takes one step that suits the current scene, and playGame() repeats it until the lobby is back.
// A scene with no branch of its own, such as the dice, just gets a frame.
void Tour::makeNextMove() {
    if (sceneName() == scene::HAND_RESULT) {
        if (!isInAHurry) lookAtHandResult();
        press("games_next_btn");
    } else if (sceneName() == scene::FINAL_SETTLEMENT) {
        lookAtFinalSettlement();
        press("games_finish_btn");
    } else if (sceneName() != scene::TABLE) {
        frame();
    } else if (!table().isOver()) {
        frame([this] { playLikeAComputer(); });
    } else {
        frame();
        // Waits with plain frames until the text appears. The choice between the two buttons
        // depends on which one is on show.
        if (showsText("查看牌局")) pressText(showsText("放棄獎勵") ? "放棄獎勵" : "繼續");
    }
}

// The way back is cancelled at the prompt, so the scene is still there when makeNextMove() presses
// its next button.
void Tour::lookAtHandResult() {
    flick({600, 700}, {600, 340});
    goBack();
    pressText("取消");
}

void Tour::lookAtFinalSettlement() {
    for (int time = 0; time < 3; ++time) {
        openMenu();
        press(BESIDE_WINDOWS);
    }
}

void Tour::openMenu() {
    frame([this] { stage.onKey.emit(Key::Menu); });
    watch(GLANCE);
}

// The key is chosen before the input runs, so a tap that leaves the lobby is charged to the lobby.
void Tour::frame(const Callback& input) {
    frames[label.value_or(sceneName())].measureFrame(*this, input);
}

void Tour::watch(Millis duration) {
    // In a hurry, the whole duration passes in one step and `duration` becomes a single frame, so
    // the loop below paints just once. Otherwise each frame of it is painted and timed.
    if (isInAHurry) advance(std::exchange(duration, Scheduler::FRAME));
    for (; duration > 0ms; duration -= Scheduler::FRAME) frame();
}

void Tour::press(Point position) {
    frame([&] { tapAt(position); });
    watch(GLANCE);
}

void Tour::press(const std::string& picture) {
    // The position is looked up at the moment of the press, so the picture must be on screen by
    // then.
    press(findImage("img/" + picture + ".png").bounds.centre());
}

void Tour::pressText(const std::string& text) {
    press(findText(text).bounds.centre());
}

void Tour::goBack() {
    press("lobby/btn_back");
}

void Tour::flick(Point from, Point to) {
    // The second pass swaps the ends. From (600, 700) to (600, 340), each of the ten moves covers
    // 36 units and has a frame of its own.
    for (const auto& [start, end] : {std::pair(from, to), std::pair(to, from)}) {
        probe.touch({Touch::Phase::Began, start});
        for (int step = 1; step <= 10; ++step) {
            const Touch move{Touch::Phase::Moved, start + (end - start) * (step / 10.0)};
            frame([&] { probe.touch(move); });
        }
        // The touch is lifted outside a measured frame; what follows from it is painted and timed
        // by watch().
        probe.touch({Touch::Phase::Ended, end});
        watch(GLANCE);
    }
}

}  // namespace brivo
