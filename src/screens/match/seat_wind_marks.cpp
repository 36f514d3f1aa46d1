/*
 * Places a wind plaque and a hidden banker's mark for each seat and moves them on and off the
 * screen. The constructor fixes the resting places; slideIn(), slideOut() and hide() then only
 * move or hide what it made. Positions are relative to a seat's place, so the origin is where a
 * plaque rests and offScreen() is where it starts and leaves.
 */
#include "screens/match/seat_wind_marks.h"

namespace brivo {
namespace {

constexpr ImageSheet WINDS{"img/player_wind.png", {82, 119}, 2};
constexpr Size WIND_SIZE = WINDS.frameSize * 2;
constexpr Millis SLIDE_TIME = 200ms;

/// From the centre of the table towards each seat.
constexpr PerSeat<Point> OUTWARDS{{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}};

/// At the seat's right hand.
Point bankerSpot(SeatName seat) {
    return OUTWARDS[seatAfter(seat)] * 300;
}

Tween slideTo(Point target, Millis delay = {}, Callback onComplete = {}) {
    return {.duration = SLIDE_TIME,
            .delay = delay,
            .easing = Easing::InExpo,
            .x = target.x,
            .y = target.y,
            .onComplete = std::move(onComplete)};
}

}  // namespace

SeatWindMarks::SeatWindMarks(const Group& parent) {
    for (const SeatName seat : SEAT_NAMES) {
        const Point outwards = OUTWARDS[seat];
        // A direction of {0, 1} gives the anchor {0.5, 0.75}, halfway from the centre to that
        // edge.
        const Group place = parent.addGroup().pinned({0.5 + outwards.x / 4, 0.5 + outwards.y / 4});
        marks_[seat] = {place, place.addSprite(WINDS).sized(WIND_SIZE).hidden(),
                        place.addImage("img/banker.png", {124, 124}).hidden()};
    }
}

void SeatWindMarks::slideIn(const PerSeat<int>& windOrder, const Callback& onArrived) const {
    Millis delay{};
    for (const SeatName seat : SEAT_NAMES) {
        const auto& [place, wind, banker] = marks_[seat];
        wind.setFrame(WINDS, windOrder[seat]);
        wind.at(offScreen(seat)).setVisible(true);
        // Only the last seat's tween carries the callback, so it fires once, when the whole row
        // has arrived.
        wind.tween(slideTo({}, delay, seat == SEAT_NAMES.back() ? onArrived : Callback()));
        delay += SLIDE_TIME;

        // Wind 1 belongs to the banker. The mark waits 4 * 200 = 800 ms, which is when the fourth
        // wind, delayed by 600 ms, has arrived.
        if (windOrder[seat] != 1) continue;
        banker.at(bankerSpot(seat) + offScreen(seat)).setVisible(true);
        banker.tween(slideTo(bankerSpot(seat), 4 * SLIDE_TIME));
    }
}

void SeatWindMarks::slideOut() const {
    for (const SeatName seat : SEAT_NAMES) marks_[seat].wind.tween(slideTo(offScreen(seat)));
}

void SeatWindMarks::hide() const {
    for (const Marks& marks : marks_) {
        marks.wind.hidden().cancelTweens();
        marks.banker.hidden().cancelTweens();
    }
}

Point SeatWindMarks::offScreen(SeatName seat) const {
    // A place lies halfway between the centre and its edge.
    return marks_[seat].place.position() - SCREEN_CENTRE + OUTWARDS[seat] * WIND_SIZE.height;
}

}  // namespace brivo
