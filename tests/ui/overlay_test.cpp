/*
 * Checks prompts, alerts, toasts and the input blocker by what is shown, what gets tapped and what
 * the callbacks report. Time is moved by hand, through settle() for the animations and advance()
 * for the countdowns, so the limits can be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/framework_driver.h"

namespace brivo {
namespace {

class Prompts : public testing::Test, public FrameworkDriver {
protected:
    Overlay& overlay = context.overlay;
    // Each callback adds the button's index, with a T if the countdown pressed it, so a second
    // call shows up as extra characters.
    std::string log;
    const PromptCallback note = [this](const PromptResult& result) {
        log += std::to_string(result.index) + (result.isTimeout ? "T" : "");
    };
};

TEST_F(Prompts, ButtonsStandInOrderTenApartAndCallBackOnceHoweverFastTheyAreTapped) {
    // It lies beneath the prompt and fails the test if a tap gets through.
    view().addScreenRect(WHITE).onRelease([] { FAIL(); });
    overlay.showPrompt("確定要離開?", {{.order = 1, .text = "確定", .callback = note, .width = 500},
                                       {.order = 0, .text = "取消", .callback = note}});
    settle();
    const Point yes = findText("確定").bounds.centre();
    // The centres are half of the default width of 300, the gap of 10 and half of 500 apart, which
    // makes 410.
    EXPECT_NEAR(yes.x - findText("取消").bounds.centre().x, 150 + 10 + 250, 0.01);

    tapAt({10, 10});
    for (int taps = 0; taps < 3; ++taps) tapAt(yes);
    settle();
    // The button is listed first, but its order puts it second, and the index counts from 1. Three
    // quick taps give one call.
    EXPECT_EQ(log, "2");
    EXPECT_TRUE(texts().empty());
}

TEST_F(Prompts, ACountdownActsByItselfUnlessTheCloseHasBegun) {
    overlay.showPrompt("", {{.text = "繼續", .callback = note, .delay = 10s}});
    EXPECT_TRUE(showsText("繼續 (10)"));
    advance(9900ms);
    // With 0.1 s left the label still says 1, as the seconds are rounded up.
    tapText("繼續 (1)");
    EXPECT_EQ(log, "1");

    overlay.showPrompt("", {{.text = "繼續", .callback = note, .delay = 10s}});
    advance(11s);
    // The first 1 is from the tap, and 1T from the second prompt. Had the first countdown gone on
    // after its tap, the log would hold one more entry.
    EXPECT_EQ(log, "11T");
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(Prompts, ALongMessageIsCutAtFourFifthsOfTheScreenAndCannotScroll) {
    std::string message;
    for (int i = 0; i < 300; ++i) message += "長";
    overlay.showPrompt(message, {{.text = "確定"}});
    settle();
    const Rect shown = findText(message).bounds;
    const double panelTop = SCREEN_CENTRE.y - 0.8 * DESIGN_SIZE.height / 2;
    EXPECT_NEAR(shown.top, panelTop + 100, 1);
    const double buttonsHeight = 100 + 12;  // with the shadow below
    // The text gets what remains of the panel after the buttons and a margin of 100 both above and
    // below.
    EXPECT_NEAR(shown.height, 0.8 * DESIGN_SIZE.height - buttonsHeight - 200, 1);
    EXPECT_GT(findText("確定").bounds.top, shown.top + shown.height);

    drag(shown.centre(), shown.centre() - Point{0, 300});
    EXPECT_NEAR(findText(message).bounds.top, shown.top, 1);
}

TEST_F(Prompts, CloseOnceByATapOutsideWithTheirSceneOrFromOutside) {
    const Callback ways[] = {[&] {
                                 tapAt({10, 10});
                             },
                             [&] { overlay.hidePrompts(); },
                             [&] { context.scenes.gotoScene("other"); },
                             [&] { context.scenes.removeScene("blank"); }};
    for (const Callback& closeIt : ways) {
        // The earlier way may have left or removed this scene, so each round enters it again.
        context.scenes.gotoScene("blank");
        const auto prompt = overlay.showPrompt("訊息", {}, {.closeOnTouchOutside = true});
        int closes = 0;
        const auto counting = prompt->onClose.listen([&] { ++closes; });
        settle();
        // A tap on the message itself is inside, so the prompt must stay open.
        tapText("訊息");
        EXPECT_TRUE(showsText("點擊任意處關閉"));
        closeIt();
        settle();
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(texts().empty());
    }
}

TEST_F(Prompts, AWindowMayOpenAgainFromItsOwnClose) {
    const auto prompt = overlay.showAlert("訊息", {"確定"});
    // It listens once, so the window shown again does not reopen itself at its next close.
    const auto again = prompt->onClose.once([&] { prompt->show(); });
    settle();
    tapText("確定");
    EXPECT_TRUE(prompt->isShown());
    // One copy of the text means that the reopened window has not been added beside the old one.
    EXPECT_EQ(std::ranges::count(texts(), "訊息"), 1);
}

TEST_F(Prompts, ToastsGoByThemselvesAndTheBlockerStopsAllInput) {
    view().addScreenRect(WHITE).onRelease([this] { log += 'x'; });
    overlay.showMessage("設定成功");
    overlay.showPoorNetworkIcon();
    overlay.showBlocking();
    // Blocking is not counted: two calls are undone by a single hideBlocking().
    overlay.showBlocking();
    advance(2499ms);
    EXPECT_TRUE(showsText("設定成功"));
    tapAt(SCREEN_CENTRE);
    overlay.hideBlocking();
    overlay.hidePoorNetworkIcon();
    tapAt(SCREEN_CENTRE);
    // The toast lasts 2500 ms: it is still there after 2499 and gone one later.
    advance(1ms);
    // The first tap was swallowed by the blocker, and the second reached the shape beneath.
    EXPECT_EQ(log, "x");
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(scheduler.isIdle());
}

}  // namespace
}  // namespace brivo
