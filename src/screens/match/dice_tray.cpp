/*
 * Throws three dice as discs in a physics world while a separate timed animation changes their
 * faces and size. The motion has no influence on the result: a die counts as whatever face its
 * animation drew last. A throw is over when the animations have ended and the discs are slow
 * enough, and `sum` gives the result from then on.
 */
#include "screens/match/dice_tray.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/context.h"

namespace brivo {
namespace {

constexpr ImageSheet FACES{"img/dice.png", {175, 175}};
constexpr int DICE_COUNT = 3;
constexpr double RADIUS = 75;
constexpr Material WALL{.friction = 0.5, .bounce = 0.3};
constexpr Material DIE{.friction = 0.8, .bounce = 0.8, .damping = 3};

// These send a die a third to two thirds of the table's width and turn it once or twice, and the
// damping brings it to rest within two seconds.
constexpr int MIN_FORCE = 120'000;
constexpr int MAX_FORCE = 240'000;
constexpr int MIN_TORQUE = 3'000'000;
constexpr int MAX_TORQUE = 6'000'000;

constexpr double STILL_SPEED = 10;
/// A die falls from a height at which it looks this much larger.
constexpr double THROWN_SCALE = 3;

}  // namespace

DiceTray::DiceTray(const Context& context, const Group& parent)
    : context_(context), view_(parent.addGroup().hidden()), world_(context.scheduler) {
    // Up to 50 off the centre on each axis puts two dice at most about 141 apart, less than their
    // diameter of 150, so they start out overlapping.
    const auto scatter = [&] { return static_cast<double>(context.random.between(-50, 50)); };
    for (int i = 0; i < DICE_COUNT; ++i) {
        const Image sprite = view_.addSprite(FACES).at(SCREEN_CENTRE + Point{scatter(), scatter()});
        dice_.push_back({sprite, world_.addDisc(sprite, RADIUS, DIE)});
    }
    view_.layOut([this](const Rect& screen) { fitTo(screen); });
}

void DiceTray::throwDice() {
    context_.audioManager.play("dice");
    world_.start();
    view_.setVisible(true);
    for (Die& die : dice_) {
        push(die);
        tumble(die);
    }
}

bool DiceTray::areDiceStill() const {
    return std::ranges::all_of(dice_, isDieStill);
}

int DiceTray::sum() const {
    int total = 0;
    for (const Die& die : dice_) total += die.face;
    return total;
}

void DiceTray::putAway() {
    view_.setVisible(false);
    world_.pause();
    for (Die& die : dice_) die.tumbling.dispose();
}

bool DiceTray::isDieStill(const Die& die) {
    const Point velocity = die.body.velocity();
    // Speed is tested per axis: a velocity of (9, 9) counts as still, although its length is about
    // 12.7.
    return die.tumbling.isDisposed() && std::abs(velocity.x) < STILL_SPEED &&
           std::abs(velocity.y) < STILL_SPEED;
}

void DiceTray::push(const Die& die) {
    Random& random = context_.random;
    const double direction = 2 * std::numbers::pi * random.real();
    // The cosine and sine form a vector of length 1, so the force is the drawn number whatever the
    // direction.
    die.body.applyForce(Point{std::cos(direction), std::sin(direction)} *
                        random.between(MIN_FORCE, MAX_FORCE));
    const int sense = random.between(0, 1) == 0 ? -1 : 1;
    die.body.applyTorque(sense * random.between(MIN_TORQUE, MAX_TORQUE));
}

void DiceTray::tumble(Die& die) {
    // Holds a reference into `dice_`, which must therefore not grow after construction. The size
    // goes from 3 at progress 0 through 2 at one half to 1 at the end.
    const auto step = [this, &die](double progress) {
        die.face = context_.random.between(1, 6);
        die.sprite.setFrame(FACES, die.face);
        die.sprite.setScale(std::lerp(THROWN_SCALE, 1, progress));
    };
    // Applied at once, so the die starts large with a fresh face instead of waiting for the first
    // frame.
    step(0);
    // Drawn per die, so the dice settle at different moments.
    const Millis duration{context_.random.between(400, 800)};
    die.tumbling = animate(context_.scheduler, duration, Easing::OutBounce, step);
}

/// A window that narrows must not leave a die outside its walls.
void DiceTray::fitTo(const Rect& screen) {
    world_.setWalls(screen, WALL);
    for (const Die& die : dice_) {
        const Point at = die.sprite.position();
        // Keeps the whole disc inside: with the left edge at 0, a die at x = 10 moves to 75.
        // `std::clamp` needs its lower bound not above the upper, so the screen must measure at
        // least 150 both ways.
        die.body.moveTo({std::clamp(at.x, screen.left + RADIUS, screen.right() - RADIUS),
                         std::clamp(at.y, screen.top + RADIUS, screen.bottom() - RADIUS)});
    }
}

}  // namespace brivo
