#pragma once

#include <memory>
#include <vector>

#include "core/scheduler.h"
#include "platform/display/display_object.h"

class b2Body;
class b2World;

namespace brivo {

struct Material {
    double friction = 0;
    double bounce = 0;
    /// Slows both travel and spin.
    double damping = 0;
};

/// A body of a PhysicsWorld, valid as long as the world. Its mass is 1; lengths are design units.
class Body {
public:
    Body(b2Body& body, DisplayObject object) : body_(&body), object_(std::move(object)) {}

    Point velocity() const;
    void moveTo(Point position) const;
    /// These two act during the next step.
    void applyForce(Point force) const;
    void applyTorque(double torque) const;

    /// Puts the display object where the body is.
    void show() const;

private:
    b2Body* body_;
    DisplayObject object_;
};

/// A table top seen from above: no gravity, discs that slide, walls that hold them.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scheduler& scheduler);
    ~PhysicsWorld();

    /// Replaces the four walls by those around `area`.
    void setWalls(const Rect& area, const Material& material);
    /// The body starts where `object` is, and moves and turns it from then on.
    Body addDisc(const DisplayObject& object, double radius, const Material& material);

    /// A new world is paused.
    void start();
    void pause() { frames_.dispose(); }

private:
    void step();

    Scheduler& scheduler_;
    std::unique_ptr<b2World> world_;
    b2Body* walls_ = nullptr;
    std::vector<Body> discs_;
    Disposable frames_;
};

}  // namespace brivo
