/*
 * Plays the dice scene and reads the thrown faces back from the images on screen, so the tests
 * need no fixed throw. The shown sum goes into windOrderFromRoll() or dealOrderFromRoll(), and the
 * result must equal what the seats' records hold. Time passes only through the advance and wait
 * helpers, and the sum must be read while the dice are still visible. The last test leaves the
 * scene aside and throws a DiceTray in a group of its own.
 */
#include <set>

#include "mahjong/dice.h"
#include "screens/match/between_hands.h"
#include "screens/match/dice_tray.h"

namespace brivo {
namespace {

using testing::ElementsAre;

constexpr auto DICE = "img/dice.png";
constexpr auto WINDS = "img/player_wind.png";
constexpr auto BANNER = "img/an_windround.png";

struct DiceRoll : BetweenHands {
    std::vector<int> frames(std::string_view sheet) const {
        std::vector<int> shown;
        for (const Sighting& sprite : images(sheet)) shown.push_back(sprite.frame);
        return shown;
    }

    // Needs three dice on screen: at() throws when fewer are shown. Frames 2, 5 and 6 give 13.
    int shownSum() const {
        const std::vector<int> faces = frames(DICE);
        return faces.at(0) + faces.at(1) + faces.at(2);
    }

    PerSeat<int> ofSeats(int (SeatRecord::*number)() const) const {
        PerSeat<int> numbers{};
        for (const SeatName name : SEAT_NAMES) numbers[name] = (seat(name).*number)();
        return numbers;
    }

    /// Waits for the banner, and answers the last sum that the dice showed before it.
    int lastSum() {
        int sum = 0;
        // The sum is taken anew at each check while dice are visible, because the images are gone
        // once the wait ends. A later throw thus replaces an earlier one, and 0 comes back if no
        // dice were seen.
        advanceUntil([&] {
            if (showsImage(DICE)) sum = shownSum();
            return !showsImage(DICE);
        });
        return sum;
    }
};

TEST_F(DiceRoll, GivesANewGameTheWindsAndTheDealOrderThatTheDiceShow) {
    for (int gameNumber = 0; gameNumber < 3; ++gameNumber) {
        goTo(scene::DICE_ROLL, DiceRollParams{.decideBanker = true});
        advance(200ms);
        screenshot("dice_thrown");
        advanceUntil([this] { return showsImage("img/banker.png"); });
        settle();
        screenshot("dice_winds");
        const PerSeat<int> winds = windOrderFromRoll(shownSum());
        EXPECT_EQ(ofSeats(&SeatRecord::windOrder), winds);
        EXPECT_THAT(frames(WINDS), testing::ElementsAreArray(winds));

        // The sum read above belongs to the throw for the winds. lastSum() runs on until the dice
        // vanish, so it yields the throw for the deal, counted from the banker whom those winds
        // name.
        const auto dealOrder = dealOrderFromRoll(RoundData{}.banker(winds), lastSum());
        EXPECT_EQ(ofSeats(&SeatRecord::dealOrder), dealOrder);
        EXPECT_FALSE(showsImage(WINDS) || showsImage("img/banker.png"));
        waitFor(scene::TABLE);
    }
}

TEST_F(DiceRoll, RollsOnceForALaterHandAndAnnouncesItAtThePlayersSpeed) {
    const RoundData third{.wind = 2, .round = 3};
    const PerSeat<int> winds = ofSeats(&SeatRecord::windOrder);
    for (const auto& [speed, bannerTime] : {std::pair{0ms, 1000ms}, {200ms, 2600ms}}) {
        player().setPlayerSpeed(speed);
        // Without this the second pass would still find the first pass's sounds, and the exact
        // list below would fail.
        audio.played.clear();
        goTo(scene::DICE_ROLL, DiceRollParams{third});
        const auto dealOrder = dealOrderFromRoll(third.banker(winds), lastSum());
        EXPECT_EQ(ofSeats(&SeatRecord::dealOrder), dealOrder);
        EXPECT_EQ(ofSeats(&SeatRecord::windOrder), winds);

        // Stopping 50ms short proves that the banner is still up, and the last 50ms must then open
        // the table. At speed 200ms that means 2550ms and 2600ms.
        advance(bannerTime - 50ms);
        EXPECT_THAT(frames(BANNER), ElementsAre(2, 5, 3, 6));
        EXPECT_THAT(audio.played, ElementsAre("dice", "fengju23"));
        screenshot("dice_banner");
        advance(50ms);
        EXPECT_EQ(sceneName(), scene::TABLE);
    }
}

TEST_F(DiceRoll, LeavesNothingRunningWhenItIsLeftHalfway) {
    for (const Millis stay : {100ms, 2200ms, 3000ms, 7500ms}) {
        goTo(scene::DICE_ROLL, DiceRollParams{.decideBanker = true});
        advance(stay);
        goTo(scene::LOBBY);
        // Cleared after leaving, so a sound found later can only come from something that outlived
        // the scene.
        audio.played.clear();
        advance(15s);
        EXPECT_EQ(sceneName(), scene::LOBBY);
        EXPECT_THAT(audio.played, testing::IsEmpty());
    }
}

TEST_F(DiceRoll, DiceStayOnATableOfAnyShapeAndRestWithinAboutTwoSeconds) {
    const Group top = stage.root().addGroup();
    DiceTray tray(game(), top);
    std::set<int> sums;
    for (int i = 0; i < 60; ++i) {
        tray.throwDice();
        // The window changes right after the throw, while the dice still roll, so they have to
        // come to rest within the new shape.
        probe.resizeWindow(i % 2 == 0 ? Size{840, 360} : Size{640, 480});
        advanceUntil([&] { return tray.areDiceStill(); }, 2300ms);
        const int sum = tray.sum();
        advance(1s);
        EXPECT_EQ(shownSum(), sum);
        sums.insert(sum);

        const Rect& screen = stage.screen();
        for (const Sighting& die : images(DICE)) {
            const Point offset = die.object.position() - SCREEN_CENTRE;
            EXPECT_LT(std::abs(offset.x), screen.width / 2 - 70);
            EXPECT_LT(std::abs(offset.y), screen.height / 2 - 70);
        }
    }
    // Three dice have sixteen possible sums, 3 to 18. Ten different ones in 60 throws show that
    // the throws really vary.
    EXPECT_GE(sums.size(), 10);
    top.remove();
}

}  // namespace
}  // namespace brivo
