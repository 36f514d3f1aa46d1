/*
 * Checks the sizes and places that flow containers, buttons and dialog panels work out from their
 * contents.
 */
#include <gtest/gtest.h>

#include "support/framework_driver.h"
#include "ui/dialog_panel.h"
#include "ui/flow_container.h"

namespace brivo {
namespace {

class Widgets : public testing::Test, public FrameworkDriver {
protected:
    Shape box(double side) { return view().addRect({side, side}, WHITE); }
};

TEST_F(Widgets, AChangeInAnInnerRowMovesWhatFollowsInTheOuter) {
    const FlowContainer outer(view());
    const FlowContainer inner = outer.insertContainer({});
    outer.insertGap(10);
    const Shape last = box(30);
    outer.insert(last);
    const Shape first = box(100);
    inner.insert(first);
    inner.insert(box(50).scaled(2));
    // The inner row takes 100 + 50 * 2 = 200, and the gap adds 10. Without the first box, 100 + 10
    // remain.
    EXPECT_EQ(last.contentBounds().left, 210);
    inner.remove(first);
    EXPECT_EQ(last.contentBounds().left, 110);
}

TEST_F(Widgets, AReversedColumnGrowsUpFromItsOrigin) {
    const FlowContainer column(view(), {.isVertical = true, .isReverse = true});
    column.insert(box(100));
    column.insert(box(50));
    // The first box fills 100 upwards from the origin, so the second, 50 high, has its top at
    // -150.
    EXPECT_EQ(column.view().children()[1].bounds(), (Rect{-50, -150, 50, 50}));
}

TEST_F(Widgets, AButtonGrowsWithItsLabelAndAPanelSurroundsItsInside) {
    const Button button = newButton(view(), {.label = "確定"});
    EXPECT_EQ(button.size().width, 300);
    button.setLabel("一二三四五六七八九十");
    // Ten characters of 42 with 32 on either side need 484, more than the 300 that the short label
    // had.
    EXPECT_NEAR(button.size().width, 10 * 42 + 2 * 32, 1);
    // The panel adds 50 on each side, so 600 by 300 becomes 700 by 400 around the same centre.
    EXPECT_EQ(newDialogPanel(view(), {600, 300}).bounds(), (Rect{-350, -200, 700, 400}));
}

}  // namespace
}  // namespace brivo
