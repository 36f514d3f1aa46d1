/*
 * Runs a Box2D world one step per frame and then copies the place and angle of each disc to its
 * display object. Callers use design units, which are divided by 100 on the way in and multiplied
 * on the way out. The world owns the bodies; a Body is only a handle, so copies of it act on the
 * same disc.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <numbers>

namespace brivo {
namespace {

/// Box2D is tuned for bodies of about a metre.
constexpr double UNITS_PER_METRE = 100;

float toMetres(double length) {
    return static_cast<float>(length / UNITS_PER_METRE);
}

b2Vec2 toMetres(Point point) {
    return {toMetres(point.x), toMetres(point.y)};
}

Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * UNITS_PER_METRE;
}

void attach(b2Body& body, const b2Shape& shape, const Material& material, float density) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = density;
    fixture.friction = static_cast<float>(material.friction);
    fixture.restitution = static_cast<float>(material.bounce);
    body.CreateFixture(&fixture);
}

}  // namespace

Point Body::velocity() const {
    return toUnits(body_->GetLinearVelocity());
}

void Body::moveTo(Point position) const {
    // Angle and velocity stay as they are, so a moving disc slides on from its new place.
    body_->SetTransform(toMetres(position), body_->GetAngle());
    show();
}

void Body::applyForce(Point force) const {
    // With a mass of 1, a force of 100 speeds the disc up by 100 units per second squared. The
    // flag wakes a sleeping body, which would otherwise ignore the force.
    body_->ApplyForceToCenter(toMetres(force), true);
}

void Body::applyTorque(double torque) const {
    // Torque is force times length, so it is scaled twice: 10000 becomes 1.
    body_->ApplyTorque(toMetres(torque / UNITS_PER_METRE), true);
}

void Body::show() const {
    object_.setPosition(toUnits(body_->GetPosition()));
    object_.setRotation(body_->GetAngle() * 180 / std::numbers::pi);
}

PhysicsWorld::PhysicsWorld(Scheduler& scheduler)
    : scheduler_(scheduler), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setWalls(const Rect& area, const Material& material) {
    // This takes the old edges along. Box2D forbids it while a step is running.
    if (walls_) world_->DestroyBody(walls_);
    const b2BodyDef fixed;
    walls_ = world_->CreateBody(&fixed);

    // The first corner comes again at the end, so that five points give four closed edges.
    const Anchor corners[] = {TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_LEFT};
    for (int i = 0; i < 4; ++i) {
        b2EdgeShape wall;
        wall.SetTwoSided(toMetres(area.at(corners[i])), toMetres(area.at(corners[i + 1])));
        attach(*walls_, wall, material, 0);
    }
}

Body PhysicsWorld::addDisc(const DisplayObject& object, double radius, const Material& material) {
    b2BodyDef moving;
    moving.type = b2_dynamicBody;
    // Without this, two fast discs could pass through each other within one step.
    moving.bullet = true;
    moving.position = toMetres(object.position());
    moving.linearDamping = moving.angularDamping = static_cast<float>(material.damping);
    b2Body& body = *world_->CreateBody(&moving);

    b2CircleShape disc;
    disc.m_radius = toMetres(radius);
    // One over the area makes the mass 1 at any radius above 0: a radius of 50 is 0.5 m, with an
    // area of about 0.785 and a density of about 1.27.
    attach(body, disc, material, 1 / (b2_pi * disc.m_radius * disc.m_radius));
    return discs_.emplace_back(body, object);
}

void PhysicsWorld::start() {
    frames_ = scheduler_.eachFrame([this] { step(); });
}

/// Always by one frame's time, however late the frame is, so that a seed replays.
void PhysicsWorld::step() {
    // The counts are Box2D's velocity and position iterations; other values change how a seed
    // plays out.
    world_->Step(static_cast<float>(Scheduler::FRAME / 1.0s), 8, 3);
    for (const Body& disc : discs_) disc.show();
}

}  // namespace brivo
