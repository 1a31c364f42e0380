#include "engine/physics/SolidSolver.h"

#include <limits>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

// Box2D moves a body 2 m in a step at most, which this makes 400 units a second. A power of two converts exactly.
constexpr float kMetresPerUnit = 0.25f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A skin keeps a resting body in contact. Together they stay under the overlap that Box2D tolerates, so it never
// pushes a body off the ground's top. A tumbling box needs the thicker one to settle on two corners.
constexpr float kGroundSkin = 0.0005f;
constexpr float kTumblingSkin = 0.015f;
constexpr float kSlowestBounce = 2;
constexpr float kRestingSpeed = 0.001f;
constexpr float kSmallestHalfSize = 0.01f;
constexpr float kSmallestGyration = 0.01f;

// Smaller changes of a place, an angle or a shape are the rounding of the object's transform.
constexpr float kRounding = 0.0002f;

// Contacts with an endless box are imprecise, so the solver gets only the stretches of ground around the bodies.
constexpr float kGroundStretch = 128;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

b2Vec2 ToMetres(Vec2 units) {
    return {units.x * kMetresPerUnit, units.y * kMetresPerUnit};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} / kMetresPerUnit;
}

bool Alike(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kRounding && std::abs(a.y - b.y) < kRounding;
}

bool Alike(const Shape& a, const Shape& b) {
    return Alike(a.centre, b.centre) && Alike(a.axis, b.axis) && Alike(a.halfSize, b.halfSize) &&
           std::abs(a.radius - b.radius) < kRounding;
}

// Box2D keeps what is attached to its fixtures and joints as a whole number, which can only be cast back.
Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

b2Fixture* MakeFixture(b2Body& owner, Collider& collider, b2Shape::Type type) {
    const b2CircleShape circle;
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    b2FixtureDef definition;
    definition.shape = type == b2Shape::e_circle ? static_cast<const b2Shape*>(&circle) : &box;
    definition.restitutionThreshold = kSlowestBounce * kMetresPerUnit;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return owner.CreateFixture(&definition);
}

// In place, because a new fixture would collide anew with the ground that it lies on.
void Reshape(b2Fixture& fixture, const Shape& shape, float skin) {
    if (fixture.GetType() == b2Shape::e_circle) {
        auto& circle = *static_cast<b2CircleShape*>(fixture.GetShape());
        circle.m_p = ToMetres(shape.centre);
        circle.m_radius = shape.radius * kMetresPerUnit;
    } else {
        auto& box = *static_cast<b2PolygonShape*>(fixture.GetShape());
        const b2Vec2 half = b2Max(ToMetres(shape.halfSize), ToMetres({kSmallestHalfSize, kSmallestHalfSize}));
        // A mirrored box is the same box, and turning it by half a circle would cost it its exact height.
        box.SetAsBox(half.x, half.y, ToMetres(shape.centre), std::atan(shape.axis.y / shape.axis.x));
        box.m_radius = skin * kMetresPerUnit;
    }
    // Placing the body again is what makes Box2D look at the new outline.
    b2Body& owner = *fixture.GetBody();
    owner.SetTransform(owner.GetPosition(), owner.GetAngle());
}

void SetLayer(b2Fixture& fixture, Layer layer) {
    b2Filter filter = fixture.GetFilterData();
    if (filter.categoryBits == Physics::BitOf(layer) && filter.maskBits == Physics::LayersMetBy(layer)) return;
    filter.categoryBits = Physics::BitOf(layer);
    filter.maskBits = Physics::LayersMetBy(layer);
    fixture.SetFilterData(filter);
}

void SetLimits(b2DistanceJoint& joint, float shortest, float longest) {
    if (std::abs(joint.GetMaxLength() - longest) < kRounding) return;
    // Each limit is clamped by the other, so the lower one gets out of the way first.
    joint.SetMinLength(0);
    joint.SetMaxLength(longest);
    joint.SetMinLength(shortest);
}

}  // namespace

SolidSolver::SolidSolver(std::vector<Contact>& contacts) : contacts_(contacts) {
    world_.SetAllowSleeping(false);
    // Some fighters rebound by their own rules, when they find themselves below the ground and still falling.
    world_.SetContinuousPhysics(false);
    world_.SetContactListener(this);
    world_.SetDestructionListener(this);
    const b2BodyDef immovable;
    groundBody_ = world_.CreateBody(&immovable);
}

void SolidSolver::Step(LiveList<Rigidbody>& bodies, LiveList<Collider>& colliders, float seconds) {
    grounds_.clear();
    colliders.ForEach([this](Collider& collider) {
        if (!collider.isTrigger) UpdateSolid(collider);
    });
    bodies.ForEach([this](Rigidbody& body) { UpdateRopes(body); });

    float left = kInfinity;
    float right = -kInfinity;
    bodies.ForEach([&](Rigidbody& body) {
        if (!body.solverBody_) return;
        const bool isFree = !body.solverBody_->GetFixtureList() && !body.solverBody_->GetJointList();
        if (isFree || !body.IsDynamic()) return Remove(body);
        Send(body);
        left = std::min(left, body.position_.x);
        right = std::max(right, body.position_.x);
    });
    if (left > right) return;
    for (const Ground& ground : grounds_) UpdateGround(ground, left, right);

    // The impulses of the last step are a good first guess only for a step of the same length.
    world_.SetWarmStarting(std::exchange(lastSeconds_, seconds) == seconds);
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    bodies.ForEach([this](Rigidbody& body) {
        if (body.solverBody_) Receive(body);
    });
}

void SolidSolver::Remove(Rigidbody& body) {
    if (body.solverBody_) world_.DestroyBody(std::exchange(body.solverBody_, nullptr));
}

void SolidSolver::Remove(Collider& collider) {
    if (!collider.fixture_) return;
    b2Body& owner = *collider.fixture_->GetBody();
    owner.DestroyFixture(std::exchange(collider.fixture_, nullptr));
    if (&owner != groundBody_) Weigh(*collider.body_);
}

void SolidSolver::Admit(Rigidbody& body) {
    if (body.solverBody_) return;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToMetres(body.position_);
    definition.angle = body.rotation_ * kDegToRad;
    definition.fixedRotation = body.definition_.fixedRotation;
    body.solverBody_ = world_.CreateBody(&definition);
    Weigh(body);
}

void SolidSolver::UpdateSolid(Collider& collider) {
    Rigidbody* body = collider.body_;
    if (!body) return grounds_.push_back({&collider, collider.ShapeIn(collider.tf->WorldMatrix()).Bounds()});
    if (!body->IsDynamic()) return;

    Admit(*body);
    Affine placement = collider.tf->WorldMatrix();
    placement.origin -= body->position_;
    if (body->rotation_ != 0) placement = Affine::From({}, -body->rotation_) * placement;
    const float skin = body->definition_.fixedRotation ? 0 : kTumblingSkin;
    if (Fit(collider, *body->solverBody_, collider.ShapeIn(placement), skin)) Weigh(*body);
}

void SolidSolver::UpdateRopes(Rigidbody& body) {
    for (Rigidbody::Rope& rope : body.ropes_) {
        if (!body.IsDynamic() || !rope.other || !rope.other->IsDynamic()) continue;
        if (!rope.joint) {
            Admit(body);
            Admit(*rope.other);
            b2DistanceJointDef definition;
            definition.bodyA = body.solverBody_;
            definition.bodyB = rope.other->solverBody_;
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&rope);
            rope.joint = static_cast<b2DistanceJoint*>(world_.CreateJoint(&definition));
        }
        const float scale = body.tf->WorldMatrix().yAxis.Length() * kMetresPerUnit;
        SetLimits(*rope.joint, rope.minLength * scale, rope.maxLength * scale);
    }
}

void SolidSolver::UpdateGround(const Ground& ground, float left, float right) {
    const Rect& whole = ground.bounds;
    Rect part = whole;
    part.min.x = std::clamp((std::floor(left / kGroundStretch) - 1) * kGroundStretch, whole.min.x, whole.max.x);
    part.max.x = std::clamp((std::ceil(right / kGroundStretch) + 1) * kGroundStretch, whole.min.x, whole.max.x);
    Fit(*ground.collider, *groundBody_, {.centre = part.Centre(), .halfSize = part.Size() / 2}, kGroundSkin);
}

// Gives the collider a fixture of this shape, and says whether that changed anything.
bool SolidSolver::Fit(Collider& collider, b2Body& owner, const Shape& shape, float skin) {
    const b2Shape::Type type = shape.radius > 0 ? b2Shape::e_circle : b2Shape::e_polygon;
    if (collider.fixture_ && collider.fixture_->GetType() != type) Remove(collider);
    const bool changed = !collider.fixture_ || !Alike(collider.solid_, shape);
    if (!collider.fixture_) collider.fixture_ = MakeFixture(owner, collider, type);
    SetLayer(*collider.fixture_, collider.tf->layer);
    if (!changed) return false;
    collider.solid_ = shape;
    Reshape(*collider.fixture_, shape, skin);
    return true;
}

// The mass is the definition's, spread evenly over the body's newest solid.
void SolidSolver::Weigh(Rigidbody& body) {
    Vec2 centre;
    b2Fixture* fixture = body.solverBody_->GetFixtureList();
    if (fixture && !body.definition_.fixedRotation) {
        const Shape& shape = ColliderOf(fixture).solid_;
        centre = shape.centre;
        body.gyration_ =
            std::max(Dot(shape.halfSize, shape.halfSize) / 3 + shape.radius * shape.radius / 2, kSmallestGyration);
    }
    const float mass = body.definition_.mass;
    const float inertia = mass * (body.gyration_ + Dot(centre, centre)) * kMetresPerUnit * kMetresPerUnit;
    const b2MassData data{mass, ToMetres(centre), inertia};
    body.solverBody_->SetMassData(&data);
}

// Box2D would ease a sunken body out over many steps, so it is put on top first.
void SolidSolver::Send(Rigidbody& body) const {
    b2Body& solved = *body.solverBody_;
    if (!Alike(ToUnits(solved.GetPosition()), body.position_) ||
        std::abs(DeltaAngle(solved.GetAngle() * kRadToDeg, body.rotation_)) * kDegToRad > kRounding) {
        solved.SetTransform(ToMetres(body.position_), body.rotation_ * kDegToRad);
    }
    const float restingHeight = RestingHeight(body);
    if (body.position_.y < restingHeight - kRounding) {
        body.position_.y = restingHeight;
        solved.SetTransform(ToMetres(body.position_), solved.GetAngle());
    }
    solved.SetLinearVelocity(ToMetres(body.velocity_));
    solved.SetAngularVelocity(body.angularVelocity_ * kDegToRad);
}

void SolidSolver::Receive(Rigidbody& body) const {
    const b2Body& solved = *body.solverBody_;
    Vec2 position = ToUnits(solved.GetPosition());
    body.rotation_ = solved.GetAngle() * kRadToDeg;
    body.velocity_ = ToUnits(solved.GetLinearVelocity());
    body.angularVelocity_ = solved.GetAngularVelocity() * kRadToDeg;

    // Only an upright body without bounce, a fighter, is ever seen below the ground: for the step in which it arrives.
    const float restingHeight = RestingHeight(body);
    if (!body.definition_.fixedRotation || body.definition_.material.bounce > 0) {
        position.y = std::max(position.y, restingHeight);
    } else if (std::abs(position.y - restingHeight) <= kGroundSkin && std::abs(body.velocity_.y) < kRestingSpeed) {
        position.y = restingHeight;
        body.velocity_.y = 0;
    }
    body.stride_ = position - std::exchange(body.position_, position);
}

// The height at which the body, turned as it is in the solver, would just touch the ground.
float SolidSolver::RestingHeight(const Rigidbody& body) const {
    const b2Rot turn = body.solverBody_->GetTransform().q;
    const Vec2 up{turn.s, turn.c};
    float height = -kInfinity;
    for (b2Fixture* fixture = body.solverBody_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const Shape& shape = ColliderOf(fixture).solid_;
        for (const auto& [ground, bounds] : grounds_) {
            if (!(fixture->GetFilterData().maskBits & Physics::BitOf(ground->tf->layer))) continue;
            if (body.position_.x < bounds.min.x || body.position_.x > bounds.max.x) continue;
            height = std::max(height, bounds.max.y + (shape.Reach(up) - Dot(shape.centre, up)));
        }
    }
    return height;
}

void SolidSolver::BeginContact(b2Contact* contact) {
    Collider& a = ColliderOf(contact->GetFixtureA());
    Collider& b = ColliderOf(contact->GetFixtureB());
    const auto velocityOf = [](const Collider& side) { return side.body_ ? side.body_->velocity_ : Vec2{}; };
    contacts_.push_back({.kind = Contact::Kind::Collision,
                         .first = &a,
                         .second = &b,
                         .lives = {a.life_, b.life_},
                         .relativeVelocity = velocityOf(a) - velocityOf(b)});
}

// The ground has no say: the body's own material decides, and may change while it lies there.
void SolidSolver::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const Rigidbody* body = ColliderOf(contact->GetFixtureA()).body_;
    if (!body) body = ColliderOf(contact->GetFixtureB()).body_;
    contact->SetFriction(body->definition_.material.friction);
    contact->SetRestitution(body->definition_.material.bounce);
}

void SolidSolver::SayGoodbye(b2Joint* joint) {
    auto* rope = reinterpret_cast<Rigidbody::Rope*>(joint->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    rope->joint = nullptr;
}

void SolidSolver::SayGoodbye(b2Fixture* fixture) {
    ColliderOf(fixture).fixture_ = nullptr;
}

}  // namespace engine
