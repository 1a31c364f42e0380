/*
 * Builds a Box2D world from the live colliders of the given objects and times its steps. The
 * constructor goes through the components, finds or makes the body that each collider belongs to,
 * and hangs a matching fixture on it. Lengths and speeds are converted from game units to metres
 * on the way. Nothing is written back to the game, so stepping this world leaves the scene as it
 * was.
 */
#include "BareWorld.h"

#include <map>

#include "Samples.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace bench {
namespace {

using engine::GameObject;
using engine::Vec2;

// As the game's solver counts, so that Box2D sees the same sizes and speeds.
constexpr float kMetresPerUnit = 0.25f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Four units make a metre, so a speed of 40 units a second becomes 10.
b2Vec2 ToMetres(Vec2 units) {
    return {units.x * kMetresPerUnit, units.y * kMetresPerUnit};
}

// Colliders without a body of their own are the ground, which all share one body that never moves.
b2Body& BodyFor(b2World& world, const engine::Rigidbody* rigidbody, std::map<const engine::Rigidbody*, b2Body*>& made) {
    // A key not seen before gets a null entry, which the reference fills in below. The null
    // rigidbody is a key too, and its body keeps Box2D's defaults: static, at the origin,
    // unrotated.
    b2Body*& body = made[rigidbody];
    if (body) return *body;
    b2BodyDef definition;
    if (rigidbody) {
        definition.type = b2_dynamicBody;
        definition.position = ToMetres(rigidbody->tf->Position());
        definition.angle = rigidbody->tf->Rotation() * engine::kDegToRad;
        definition.linearVelocity = ToMetres(rigidbody->Velocity());
        definition.gravityScale = rigidbody->GravityScale();
    }
    body = world.CreateBody(&definition);
    return *body;
}

void AddFixture(b2Body& body, const engine::Collider& collider) {
    const engine::Affine world = collider.tf->WorldMatrix();
    // Fixtures are placed in the body's own frame, and a collider may sit on a child of the
    // rigidbody's object, so its centre goes out to the world and back into the body.
    const b2Vec2 centre = body.GetLocalPoint(ToMetres(world.Point(collider.offset)));
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (const auto* round = dynamic_cast<const engine::CircleCollider*>(&collider)) {
        circle.m_p = centre;
        circle.m_radius = round->radius * world.yAxis.Length() * kMetresPerUnit;
        definition.shape = &circle;
    } else if (const auto* square = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        const Vec2 half{square->size.x * world.xAxis.Length() / 2, square->size.y * world.yAxis.Length() / 2};
        // Relative to the body, in radians: a box at 50 degrees on a body at 30 is set at 20.
        const float angle = world.xAxis.Angle() * engine::kDegToRad - body.GetAngle();
        // A half side is kept to at least 0.01 units, or 0.0025 metres, as Box2D can't make a
        // polygon of a box with no width.
        box.SetAsBox(std::max(half.x, 0.01f) * kMetresPerUnit, std::max(half.y, 0.01f) * kMetresPerUnit, centre, angle);
        definition.shape = &box;
    } else {
        // Any other shape gets no fixture, though its body has been made by now and counts in
        // `BodyCount`.
        return;
    }
    definition.isSensor = collider.isTrigger;
    definition.density = 1;
    definition.filter.categoryBits = engine::Physics::BitOf(collider.tf->layer);
    definition.filter.maskBits = engine::Physics::LayersMetBy(collider.tf->layer);
    body.CreateFixture(&definition);
}

}  // namespace

BareWorld::BareWorld(std::span<GameObject* const> objects) {
    world_.SetGravity(ToMetres(engine::Physics::kGravity));
    // With sleeping allowed, resting bodies would drop out of the solver and a step would cost
    // less.
    world_.SetAllowSleeping(false);
    std::map<const engine::Rigidbody*, b2Body*> made;
    for (const GameObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
            if (!collider || !collider->IsLive()) continue;
            const auto* rigidbody = object->GetInParents<engine::Rigidbody>();
            // A collider whose rigidbody is not live joins the ground.
            if (rigidbody && !rigidbody->IsLive()) rigidbody = nullptr;
            AddFixture(BodyFor(world_, rigidbody, made), *collider);
        }
    }
}

// Each call moves the world on, so successive timings are of different moments; `Crowd` drops the
// first.
double BareWorld::TimedStep() {
    const Clock::time_point start = Clock::now();
    world_.Step(engine::Time::kUnscaledStep, kVelocityIterations, kPositionIterations);
    return MillisecondsSince(start);
}

}  // namespace bench
