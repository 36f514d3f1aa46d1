/*
 * Shows a two-glyph call such as a claim or a win. The glyphs drop in one after the other, at the
 * seat or in the middle of a darkened table, and when the time is up the callback runs and the
 * view goes unless it is to be kept.
 */
#include "screens/match/table/callout.h"

namespace brivo {
namespace {

constexpr Millis DURATION = 1200ms;
constexpr double DROP_HEIGHT = 200;

struct GlyphSheet {
    ImageSheet sheet;
    /// In the order of the frames.
    std::string_view glyphs;
    double halfSpacing;

    /// Every glyph is three bytes long.
    int frameOf(std::string_view glyph) const {
        // Frames count from 1: 吃 starts at byte 6 of the small sheet's text, so 6 / 3 + 1 = 3. The
        // glyph must be in the sheet's text.
        return static_cast<int>(glyphs.find(glyph) / glyph.size()) + 1;
    }
};

constexpr GlyphSheet SMALL{{"img/an_playhints.png", {100, 125}}, "補花吃碰槓！自摸放槍胡牌", 75};
constexpr GlyphSheet LARGE{{"img/an_playhintb.png", {280, 360}}, "補花自摸放槍胡牌流局", 190};

/// On the seat's side of the screen, and never quite in the same place twice.
Anchor placeAt(SeatName seat, Random& random) {
    // The place varies between 0.4 and 0.6 along the seat's side.
    const double along = random.between(40, 60) / 100.0;
    const PerSeat<Anchor> places{{{{along, 0.8}, {0.8, along}, {along, 0.2}, {0.2, along}}}};
    return places[seat];
}

void dropIn(const DisplayObject& glyph, double x, Millis duration) {
    glyph.setPosition({x, -DROP_HEIGHT});
    glyph.tween({.duration = duration, .easing = Easing::OutBounce, .y = 0});
}

}  // namespace

void showCallout(const Group& parent, Random& random, const Callout& callout) {
    const Group view = parent.addGroup();
    if (callout.coversTable) view.addScreenRect(grey(0, 0.3)).swallowInput();

    const GlyphSheet& look = callout.seat == SeatName::B ? LARGE : SMALL;
    const Group pair =
        view.addGroup().pinned(callout.coversTable ? CENTRE : placeAt(callout.seat, random));
    dropIn(pair.addSprite(look.sheet, look.frameOf(callout.first)), -look.halfSpacing, DURATION);
    // The sheets are static constants, so the reference outlives the delay.
    pair.after(400ms, [pair, &look, frame = look.frameOf(callout.second)] {
        dropIn(pair.addSprite(look.sheet, frame), look.halfSpacing, 1000ms);
    });

    view.after(DURATION, [view, callout] {
        // The callback runs while the glyphs are still there; they are removed after it.
        if (callout.onCompleted) callout.onCompleted();
        if (!callout.isKept) view.remove();
    });
}

}  // namespace brivo
