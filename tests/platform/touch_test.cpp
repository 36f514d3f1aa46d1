/*
 * Checks how touches, taps, drags and the wheel find their objects, and how a list scrolls under
 * them. Raw touches or whole gestures go in through the driver, and handlers write what reaches
 * them to one log, whose order is the order of delivery.
 */
#include <gtest/gtest.h>

#include "platform/display/scroll_view.h"
#include "support/framework_driver.h"

namespace brivo {
namespace {

using Phase = Touch::Phase;

class Touches : public testing::Test, public FrameworkDriver {
protected:
    void note(const DisplayObject& object, char name, bool takes) {
        object.onTouch([=, this](const Touch& touch) {
            // The phase picks its letter by number: b for began, m for moved, e for ended, c for
            // cancelled. Tile a being cancelled thus logs "ac ".
            log += {name, "bmec"[static_cast<int>(touch.phase)], ' '};
            return takes;
        });
    }

    TableView addList() {
        // The list spans y 300 to 700 and holds 1000 of rows, so its offset ends at 600. Row n has
        // its centre at 350 + 100n less the offset.
        const TableView list = TableView(view(), {400, 400}).at({500, 500});
        for (char name = '0'; name <= '9'; ++name) {
            const Text row = list.insertRow(100).addText({name}, {.width = 400}).at({200, 50});
            row.onRelease([this, name] { log += name; });
        }
        return list;
    }

    std::string log;
};

TEST_F(Touches, GoFromTopToBottomAndToAGroupAfterItsChildren) {
    note(view().addScreenRect(WHITE), 'x', true);
    const Group group = view().addGroup();
    note(group, 'g', true);
    note(group.addScreenRect(WHITE), 'a', false);
    note(group.addScreenRect(CLEAR), 'b', false);
    note(group.addScreenRect(WHITE).hidden(), 'h', true);
    probe.touch({Phase::Began, SCREEN_CENTRE});
    // A clear shape is touched, a hidden one is not, and x beneath hears nothing because the group
    // took the touch.
    EXPECT_EQ(log, "bb ab gb ");
}

TEST_F(Touches, SlidingOffCancelsAndMakesNoTap) {
    for (const char name : {'a', 'b'}) {
        const Shape tile = view().addRect({100, 100}, WHITE).at({name == 'a' ? 100.0 : 200.0, 100});
        note(tile, name, true);
        tile.onTap([] { FAIL(); });
    }
    probe.touch({Phase::Began, {100, 100}});
    probe.touch({Phase::Moved, {200, 100}});
    probe.touch({Phase::Ended, {200, 100}});
    // Tile a ends at x 150, where b begins. The slide cancels a, and b never saw the touch begin,
    // so neither is tapped.
    EXPECT_EQ(log, "ab ac bm be ");
}

TEST_F(Touches, ATapDoesNotFallThroughWhatItsReleaseRemoves) {
    view().addScreenRect(WHITE).onTap([] { FAIL(); });
    const Shape popup = view().addScreenRect(WHITE);
    popup.onRelease([popup] { popup.remove(); });
    tapAt(SCREEN_CENTRE);
    EXPECT_FALSE(popup);
    EXPECT_EQ(audio.played, std::vector<std::string>{"tap"});
}

TEST_F(Touches, EveryTapSoundsUpToTheEdgesOfAWideScreen) {
    probe.resizeWindow({1280, 540});
    // The screen now runs from -320 to 2240, so both taps lie 2 inside its edges.
    for (const double x : {-318.0, 2238.0}) tapAt({x, 540});
    EXPECT_EQ(audio.played, (std::vector<std::string>{"tap", "tap"}));
}

TEST_F(Touches, ADragScrollsAListAndIsNoTapOnItsRow) {
    const TableView list = addList();
    drag({500, 650}, {500, 350});
    EXPECT_NEAR(list.offset(), 300, 0.01);
    // Row 2 has moved to 350 + 200 - 300 = 250, above the list's top at 300, while row 4 lies in
    // view at 450.
    EXPECT_FALSE(showsText("2"));
    tapAt({500, 250});  // where row 2 now lies, clipped away
    tapText("4");
    EXPECT_EQ(log, "4");
}

TEST_F(Touches, FlickAndWheelStopAtTheEndsAndAtAShield) {
    const TableView list = addList();
    probe.touch({Phase::Began, {500, 650}});
    probe.touch({Phase::Moved, {500, 600}});
    advance(30ms);
    probe.touch({Phase::Moved, {500, 550}});
    probe.touch({Phase::Ended, {500, 550}});
    advance(1s);
    // The finger itself moves the list by only 100; the momentum carries it on, and exactly to the
    // end.
    EXPECT_EQ(list.offset(), 600);

    probe.wheel({500, 500}, -100);
    probe.wheel({500, 500}, -100);
    settle();
    EXPECT_EQ(list.offset(), 400);

    // The shield is clear yet keeps both the wheel and the drag from the list, so the offset stays
    // at 400.
    view().addScreenRect(CLEAR).swallowInput();
    probe.wheel({500, 500}, -100);
    drag({500, 350}, {500, 650});
    EXPECT_EQ(list.offset(), 400);
}

}  // namespace
}  // namespace brivo
