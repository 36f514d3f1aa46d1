/*
 * Checks the display tree through a test driver, by the bounds it reports and the pixels it
 * paints: layout, tweens, resizing, clipping, covering, text and key focus. Objects are built
 * under view(), time or input moves them on, and the result is read back. The painting tests rest
 * on checkPainting(), which compares the window, repainted piece by piece, with a fresh rendering
 * and throws where they differ; one test feeds it a node that paints outside its box to prove that
 * it notices.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmapCache>

#include "platform/display/node.h"
#include "platform/display/scroll_view.h"
#include "platform/display/text_field.h"
#include "support/framework_driver.h"

namespace brivo {
namespace {

class Display : public testing::Test, public FrameworkDriver {};

/// Paints a rim beyond its box, which no repaint of the box covers.
class Smear : public Node {
public:
    explicit Smear(Canvas& canvas) : Node(canvas, {40, 40}) {}

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->fillRect(boundingRect().adjusted(-30, -30, 30, 30), Qt::red);
    }
};

TEST_F(Display, AnAnchoredGroupStaysOneBlockAsItsChildrenChange) {
    // The children fill 150 by 50, as the second is centred on x 140 and reaches 150. Doubled,
    // that is 300 by 100, and with the bottom right corner held at (500, 400) the block starts at
    // (200, 300). Without the second child the right edge stays and the left one moves to 300.
    const Group block = view().addGroup().anchored(BOTTOM_RIGHT).scaled(2).at({500, 400});
    block.addRect({100, 50}, WHITE).anchored(TOP_LEFT);
    const Shape second = block.addGroup().addRect({20, 20}, WHITE).at({140, 10});
    EXPECT_EQ(block.contentBounds(), (Rect{200, 300, 300, 100}));
    second.remove();
    EXPECT_EQ(block.contentBounds(), (Rect{300, 300, 200, 100}));
}

TEST_F(Display, AHandlerMayRemoveItsObjectAndAllItHeldEnds) {
    const Group group = view().addGroup();
    const Shape button = group.addScreenRect(WHITE);
    button.after(10ms, [] { FAIL(); });
    button.tween({.duration = 10ms, .x = 5, .onComplete = [] { FAIL(); }});
    // The reference is read after group.remove(), so what a group holds may be destroyed only once
    // the event is over. The timer and the tween, however, must never fire again.
    const std::string& companion = group.emplace<std::string>("alive to the end of the event");
    button.onTap([&] {
        group.remove();
        EXPECT_TRUE(companion.starts_with("alive"));
    });

    tapAt(SCREEN_CENTRE);
    EXPECT_FALSE(button);
    // Adding to a removed group gives an empty object instead of failing.
    EXPECT_FALSE(group.addText("too late"));
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(Display, ATweenStartsAfterItsDelayAndEndsOnTime) {
    const Shape dot = view().addCircle(5, WHITE);
    Millis ended{};
    dot.tween({.duration = 100ms, .delay = 60ms, .x = 100, .onComplete = [&] {
                   ended = scheduler.elapsed();
               }});
    // The delay uses 60 of the 112 ms, which leaves 52 of the tween's 100 ms and so x = 52.
    advance(112ms);
    EXPECT_NEAR(dot.position().x, 52, 0.01);
    advance(1s);
    // One long advance runs far past the end, yet the handler must see the clock at 60 + 100 = 160
    // ms.
    EXPECT_EQ(ended, 160ms);
    EXPECT_EQ(dot.position().x, 100);
}

TEST_F(Display, ASteppedTweenPassesTheSameFewValuesAtEvenTimesWheneverItStarts) {
    for (const Millis start : {0ms, 5ms, 13ms, 29ms}) {
        SCOPED_TRACE(start.count());
        advance(start);
        const Shape dot = view().addCircle(5, WHITE);
        dot.tween({.duration = 300ms, .x = 100, .steps = 5});
        std::vector<std::pair<Millis, double>> passed;
        for (Millis waited{}; waited < 320ms; waited += 1ms) {
            const double before = dot.position().x;
            advance(1ms);
            // A change seen now fell in the millisecond just passed, hence waited + 1 ms. The loop
            // runs 20 ms past the tween's end to catch a late or extra step.
            if (dot.position().x != before) passed.emplace_back(waited + 1ms, dot.position().x);
        }
        // Five steps over 300 ms come 60 ms apart and cover 100 / 5 = 20 each. They count from the
        // tween's own start, whatever time passed before it.
        const std::vector<std::pair<Millis, double>> steps = {
            {60ms, 20}, {120ms, 40}, {180ms, 60}, {240ms, 80}, {300ms, 100}};
        EXPECT_EQ(passed, steps);
        dot.remove();
    }
}

TEST_F(Display, TheVisibleAreaGrowsOnOneAxisAndPinnedObjectsFollow) {
    const Shape corner =
        view().addGroup().at(SCREEN_CENTRE).addRect({10, 10}, WHITE).pinned(TOP_RIGHT);
    const Image backdrop = view().addImage("img/bg.jpg", DESIGN_SIZE).coveringScreen();
    probe.resizeWindow({1280, 540});
    // At two units a pixel, 540 pixels keep the height of 1080 and 1280 pixels show 2560 units.
    // The 640 beyond 1920 are split evenly, hence the left edge at -320. In the second window the
    // height grows instead, by 180 above and below.
    EXPECT_EQ(stage.screen(), (Rect{-320, 0, 2560, 1080}));
    // A pinned object measures from the screen's corner, not from its group's place: the right
    // edge is -320 + 2560 = 2240.
    EXPECT_EQ(corner.contentBounds().centre(), (Point{2240, 0}));
    // Covering keeps the proportions: to reach 2560 across, 1920 by 1080 grows by 4/3, and its
    // 1440 overhang the screen's height.
    EXPECT_EQ(backdrop.size(), (Size{2560, 1440}));
    probe.resizeWindow({960, 720});
    EXPECT_EQ(stage.screen(), (Rect{0, -180, 1920, 1440}));
    EXPECT_EQ(corner.contentBounds().centre(), (Point{1920, -180}));
}

TEST_F(Display, PaintsTintAndClippingAndOnlyWhatChanged) {
    const Image felt = view().addImage("img/game_bg/base.jpg", DESIGN_SIZE).fillingScreen();
    felt.setTint({0, 1, 0});
    view().addContainer({100, 100}).at({100, 100}).addRect({400, 400}, WHITE);
    const Text label = view().addText("1.50ᴇ100 台").at({900, 900});
    // The container is centred on (100, 100) and ends at 150, so its white child shows at 140 but
    // is cut off at 160, where the green felt appears.
    EXPECT_EQ(probe.colorAt({140, 140}), WHITE);
    EXPECT_EQ(probe.colorAt({160, 160}).red, 0);
    EXPECT_GT(probe.colorAt({160, 160}).green, 0.1);

    // Pending painting is done first, so the count moves only for what follows. Setting a text or
    // tint to the value it already has must cost no repaint.
    probe.flush();
    const int painted = probe.paintCount();
    label.setText(label.text());
    felt.setTint({0, 1, 0});
    probe.flush();
    EXPECT_EQ(probe.paintCount(), painted);
    label.setText("2");
    probe.flush();
    EXPECT_GT(probe.paintCount(), painted);
}

TEST_F(Display, ARoundedShapeHasItsCornersRimAndFillAtEveryHeight) {
    const Shape panel = view().addRect({}, {0, 0, 1}, 40).stroked(8, WHITE).anchored(TOP_LEFT);
    panel.at({100, 100});
    for (const double height : {90, 113, 500}) {
        SCOPED_TRACE(height);
        panel.setSize({300, height});
        // The rim of 8 straddles the edge, 4 to each side: the edge itself is white, 7 beyond it
        // is black. The points 2 inside the corners are black because the rounding of 40 cuts them
        // off.
        EXPECT_EQ(probe.colorAt({102, 102}), BLACK);
        EXPECT_EQ(probe.colorAt({398, 98 + height}), BLACK);
        EXPECT_EQ(probe.colorAt({100, 100 + height / 2}), WHITE);
        EXPECT_EQ(probe.colorAt({250, 100 + height}), WHITE);
        EXPECT_EQ(probe.colorAt({250, 107 + height}), BLACK);
        // Runs from 6 inside one edge to 6 inside the other, clear of the rim, so that a seam in
        // the fill would show at any height.
        for (double y = 106; y < 94 + height; ++y) {
            ASSERT_EQ(probe.colorAt({250, y}), (Color{0, 0, 1})) << y;
        }
    }
}

TEST_F(Display, AFrameLooksLikeItsPartOfTheSheetAlsoInASnapshot) {
    constexpr ImageSheet DICE{"img/dice.png", {175, 175}};
    const Group dice = view().addGroup();
    // Frames count from 1: the fourth begins at 3 * 175 = 525, the part that setPart() names
    // below.
    dice.addSprite(DICE, 4).anchored(TOP_LEFT).at({200, 200});
    const auto diagonal = [this] {
        std::vector<Color> colors;
        // The die spans 200 to 375, so the samples take in some ground on either side and would
        // show a shifted or oversized picture.
        for (double step = 190; step < 390; step += 5)
            colors.push_back(probe.colorAt({step, step}));
        return colors;
    };
    const std::vector<Color> ofFrame = diagonal();

    Image(dice.children().front()).setPart(DICE.path, {525, 0, 175, 175});
    EXPECT_EQ(diagonal(), ofFrame);
    stage.addSnapshot(view(), dice);
    dice.remove();
    EXPECT_EQ(diagonal(), ofFrame);
}

TEST_F(Display, OnlyWhatIsOpaqueAndLargerCoversAnObject) {
    view().addScreenRect(WHITE);
    const Shape button = view().addRect({100, 100}, WHITE).at({500, 500});
    view().addScreenRect(grey(0, 0.5));
    // At 50 high the panel hides only part of the button's 100. The veil spreads over all of it
    // but is half clear, so it does not count either.
    const Shape panel = view().addRect({300, 50}, WHITE).at({500, 500});
    EXPECT_FALSE(button.isCovered());
    panel.setSize({300, 300});
    EXPECT_TRUE(button.isCovered());
    panel.setAlpha(0.5);
    EXPECT_FALSE(button.isCovered());
}

TEST_F(Display, WhatTurnsClearOrComesBackIsRepaintedWhereItWasAndWhereItIs) {
    view().addImage("img/game_bg/base.jpg", DESIGN_SIZE).fillingScreen();
    const Shape veil = view().addRect({600, 400}, grey(0, 0.5)).at({400, 300});
    const Shape hitArea = view().addHitArea({300, 200}).at({1300, 300});
    const Image picture = view().addImage("img/dice.png", {350, 175}).at({400, 800});
    const Text label = view().addText("翠竹牌局", {.size = 80}).at({1200, 700});
    const Group group = view().addGroup().at({1500, 800});
    group.addRect({200, 200}, WHITE);
    group.addText("局", {.size = 80, .color = BLACK});

    const auto fadeTo = [](const DisplayObject& object) {
        return [object](bool isShown) { object.setAlpha(isShown ? 1 : 0); };
    };
    const std::tuple<const char*, DisplayObject, std::function<void(bool)>> changes[] = {
        {"a shape's fill", veil, [&](bool isShown) { veil.setFill(grey(0, isShown ? 0.5 : 0)); }},
        {"a hit area's fill", hitArea,
         [&](bool isShown) { hitArea.setFill(isShown ? WHITE : CLEAR); }},
        {"a shape's alpha", veil, fadeTo(veil)},
        {"an image's alpha", picture, fadeTo(picture)},
        {"a text's alpha", label, fadeTo(label)},
        {"a group's alpha", group, fadeTo(group)},
    };
    for (const auto& [name, object, show] : changes) {
        SCOPED_TRACE(name);
        // Each pass also moves the object down by 30, so no position repeats and an old picture
        // left behind cannot be hidden by the new one landing on it exactly.
        for (const bool isShown : {false, true, false, true}) {
            // Moved in the same frame, it was painted elsewhere than it now lies.
            object.setPosition(object.position() + Point{isShown ? -40.0 : 60.0, 30});
            show(isShown);
            EXPECT_NO_THROW(checkPainting());
        }
    }
}

TEST_F(Display, WhatLiesOffTheGridLooksTheSameWhenAPartOfItIsRepainted) {
    view().addImage("img/game_bg/base.jpg", DESIGN_SIZE).fillingScreen();
    const Image turned = view().addImage("img/dice.png", {350, 175}).at({400, 300}).rotated(90);
    const Shape line = view().addLine({900, 200}, {1300, 500}, 6, WHITE);
    const Image swelling = view().addImage("img/dice.png", {350, 175}).at({400, 800});
    swelling.tween({.duration = 1s, .scale = 1.5});
    const Text label = view().addText("翠竹牌局", {.size = 60, .outline = Outline{3}});
    label.setPosition({1300, 800});
    advance(100ms);
    checkPainting();
    // Its picture is moved by whole pixels, and then dropped, as when room is short.
    label.setPosition({1300.4, 800.3});
    checkPainting();
    QPixmapCache::clear();

    const Shape spot = view().addRect({30, 30}, grey(0, 0.5));
    for (const DisplayObject& object :
         std::initializer_list<DisplayObject>{turned, line, swelling, label}) {
        // The spot is smaller than what it lands on, so only a piece from the middle is repainted,
        // and that has to join the untouched rest without a seam.
        spot.setPosition(object.contentBounds().centre());
        EXPECT_NO_THROW(checkPainting());
    }
}

TEST_F(Display, APictureIsDrawnFinelyAgainWhenItsScalingIsCancelled) {
    const Group button = view().addGroup().at(SCREEN_CENTRE);
    button.addImage("img/dice.png", {350, 175});
    button.tween({.duration = 1s, .scale = 1.5});
    advance(100ms);
    checkPainting();
    button.cancelTweens();
    // This change lies far from the button, so its repaint does not reach the die. The finer
    // picture must come from the cancelling itself.
    view().addRect({10, 10}, WHITE).at({100, 100});
    EXPECT_NO_THROW(checkPainting());
}

TEST_F(Display, WhatChangesAroundASteppedPulseIsPaintedWhereItLies) {
    const Image backdrop = view().addImage("img/game_bg/base.jpg", DESIGN_SIZE).fillingScreen();
    const Text below = view().addText("翠竹", {.size = 80}).at({960, 470});
    const Image button = view().addImage("img/dice.png", {350, 175}).at({960, 540});
    Text label = view().addText("翠竹", {.size = 60}).at({960, 600});
    const Shape above = view().addRect({60, 60}, grey(1, 0.5)).at({400, 300});
    // Each pulse starts the next as it completes: from 1 to 1.1, then to 0.9, then to 1.1 again.
    // The handler calls swell by reference, so swell has to live as long as time is advanced.
    std::function<void()> swell = [&] {
        button.tween({.duration = 300ms,
                      .scale = button.scale() > 1 ? 0.9 : 1.1,
                      .steps = 5,
                      .onComplete = [&] { swell(); }});
    };
    swell();
    // Every step of the driver checks the window against a fresh rendering.
    const auto watch = [&](Millis duration) {
        for (Millis waited{}; waited < duration; waited += 20ms) advance(20ms);
    };
    // Longer than two pulses of 300 ms, so at least one whole pulse is watched wherever it begins.
    watch(700ms);

    const std::pair<const char*, std::function<void()>> changes[] = {
        // As a screen rebuilds a label: the old one is gone before the new one comes.
        {"a text over it replaced by one of its style",
         [&] {
             label.remove();
             advance(1ms);
             label = view().addText("牌局", {.size = 60}).at({960, 600});
         }},
        {"a tint beneath",
         [&] {
             backdrop.setTint({1, 0.5, 0.5});
         }},
        {"a text beneath", [&] { below.setText("牌局"); }},
        {"a shape moved over it",
         [&] {
             above.setPosition({960, 540});
         }},
        {"an alpha over it", [&] { above.setAlpha(0.2); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW({
            change();
            watch(700ms);
        });
    }
}

// A repaint lets the black beneath everything out only where a picture with no clear pixel hides
// all of it. A spot that passes over a place where some other picture lies is painted over again.
TEST_F(Display, OnlyASolidPictureThatHidesAllOfARepaintSparesItsBlackening) {
    const Shape spot = view().addRect({12, 12}, WHITE);
    const auto passOver = [&](Point place) {
        // The pictures are added after the spot and would lie over it. Its second place is off the
        // screen, which makes the ground it has just left be painted again.
        spot.toFront();
        for (const Point at : {place, Point{-100, -100}}) {
            spot.setPosition(at);
            checkPainting();
        }
    };
    const Image turned = view().addImage("img/bg.jpg", {400, 225}).at({300, 250}).rotated(30);
    view().addImage("img/bg.jpg", {400, 225}).at({900, 250}).faded(0.5);
    // The corner of the first die, stretched.
    const Rect clearCorner{0, 0, 16, 16};
    const Image clear = view().addImage("img/dice.png", {350, 175}).at({1500, 250});
    clear.setPart("img/dice.png", clearCorner);
    // The list spans y 650 to 750, while its row's picture is 200 high and would reach 850. The
    // point tested below, at y 800, lies on the part that is cut off.
    const TableView list = TableView(view(), {400, 100}).at({300, 700});
    list.insertRow(200).addImage("img/bg.jpg", {400, 200}).anchored(TOP_LEFT);
    const Image hidden = view().addImage("img/bg.jpg", {400, 225}).at({900, 700});
    const Image changed = view().addImage("img/bg.jpg", {350, 175}).at({1500, 700});
    advance(20ms);
    // Turned by 30 degrees, the first picture has bounds of about 459 by 395, and a point 30
    // inside their corner still lies outside the picture. Judging by the bounds alone would
    // wrongly count the spot as hidden.
    const std::tuple<const char*, std::function<void()>, Point> cases[] = {
        {"a turned picture's corner", [] {}, turned.contentBounds().at(TOP_LEFT) + Point{30, 30}},
        {"a faded picture", [] {}, {900, 250}},
        {"a picture with clear pixels", [] {}, {1500, 250}},
        {"what a list cuts off of a picture, once the rest hid a repaint",
         [&] { passOver(list.contentBounds().centre()); },
         list.contentBounds().at(BOTTOM) + Point{0, 50}},
        {"a picture hidden after it hid a repaint",
         [&] {
             passOver({900, 700});
             hidden.setVisible(false);
         },
         {900, 700}},
        {"a picture changed to one with clear pixels",
         [&] {
             passOver({1500, 700});
             changed.setPart("img/dice.png", clearCorner);
         },
         {1500, 700}},
    };
    // The preparations run here, not while the table is built, so each change meets a window
    // already painted. The last two let the picture hide a repaint first, so an answer remembered
    // from then would be out of date.
    for (const auto& [name, prepare, place] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW({
            prepare();
            passOver(place);
        });
    }
}

TEST_F(Display, TheCheckOfPaintingFindsWhatNoRepaintCovers) {
    DisplayObject(view().node()->add<Smear>()).setPosition({500, 500});
    const auto area = probe.findUnpaintedArea();
    ASSERT_TRUE(area);
    // The box of 40 is centred on 500 and spans 480 to 520; the rim of 30 widens that to 450 to
    // 550.
    EXPECT_EQ(area->bounds, (Rect{450, 450, 100, 100}));
    EXPECT_THROW(checkPainting(), std::runtime_error);
}

TEST_F(Display, AMissingImageOrFrameIsAnError) {
    EXPECT_THROW(view().addImage("img/nothing.png", {1, 1}), std::runtime_error);
    EXPECT_THROW(view().addSprite({"img/dice.png", {175, 175}}, 7), std::runtime_error);
    files.write(Folder::Temporary, "icon", "not a picture");
    EXPECT_FALSE(view().addImageFile(files.path(Folder::Temporary, "icon"), {1, 1}));
}

TEST_F(Display, ChineseWrapsBetweenCharactersButNotBeforePunctuation) {
    const auto lines = [&](const char* text) {
        // A width of 161 holds four characters of 40 with 1 to spare. A line is 50 high, so the
        // division counts lines.
        return view().addText(text, {.size = 40, .width = 161}).size().height / 50;
    };
    EXPECT_EQ(lines("一二三四五六七八"), 2);
    // The comma may not begin a line and draws 四 along with it: 一二三, then 四，六七, then 八.
    EXPECT_EQ(lines("一二三四，六七八"), 3);
}

TEST_F(Display, ATextFieldTakesChineseAndKeepsBackspaceToItself) {
    std::string events;
    // Keys must not arrive here while the field is being edited: the Backspace that deletes 牌
    // leaves no trace, and Return shows only as the field's own s. After the tap outside,
    // Backspace gives B and Esc gives M.
    const auto keys = stage.onKey.listen([&](Key key) { events += key == Key::Back ? 'B' : 'M'; });
    const TextField field = TextField(view(), {.size = {500, 70}, .text = "old"}).at(SCREEN_CENTRE);
    field.onSubmitted([&] { events += 's'; });

    tapText("old");
    type("翠竹牌");
    probe.pressKey("Backspace");
    probe.pressKey("Return");
    EXPECT_EQ(field.text(), "翠竹");
    tapAt({10, 10});
    probe.pressKey("Backspace");
    probe.pressKey("Esc");
    EXPECT_EQ(events, "sBM");
}

}  // namespace
}  // namespace brivo
