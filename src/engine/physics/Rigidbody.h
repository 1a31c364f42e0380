#pragma once

#include "engine/scene/SmoothMotion.h"

class b2Body;
class b2DistanceJoint;

namespace engine {

struct PhysicsMaterial {
    float friction = 0.4f;
    float bounce = 0;
};

struct BodyDefinition {
    /// A kinematic body moves by its velocity alone, and nothing stops it.
    bool kinematic = false;
    float gravityScale = 1;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    PhysicsMaterial material;
};

/// Moves its object under gravity and contacts. It owns the colliders on its object, and those on descendants that
/// have no body of their own. Its place is the object's: move the object to teleport it.
///
/// Disabled or switched off, it is out of the simulation and costs nothing; switched off, it also comes to rest.
class Rigidbody : public SmoothMotion {
public:
    explicit Rigidbody(const BodyDefinition& definition = {}) : definition_(definition) {}

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void SetVelocityX(float x) { SetVelocity({x, Velocity().y}); }
    void SetVelocityY(float y) { SetVelocity({Velocity().x, y}); }

    /// In degrees a second.
    float AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }

    float GravityScale() const { return definition_.gravityScale; }
    void SetGravityScale(float scale) { definition_.gravityScale = scale; }
    void SetDrag(float drag) { definition_.drag = drag; }
    void SetAngularDrag(float drag) { definition_.angularDrag = drag; }
    void SetKinematic(bool kinematic) { definition_.kinematic = kinematic; }
    void SetMaterial(const PhysicsMaterial& material) { definition_.material = material; }
    const PhysicsMaterial& Material() const { return definition_.material; }

    /// Both act for the next step.
    void AddForce(Vec2 force) { force_ += force; }
    void AddTorque(float torque) { torque_ += torque; }

    /// Ties this body to another for as long as both are simulated: the tie is slack between its two lengths.
    /// They are in the units of this object, so they grow with its scale.
    void TieTo(Rigidbody& other, float minLength, float maxLength);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class SolidSolver;
    friend class TriggerFinder;

    struct Rope {
        Ref<Rigidbody> other;
        float minLength = 0;
        float maxLength = 0;
        b2DistanceJoint* joint = nullptr;
    };

    bool IsDynamic() const { return IsLive() && !definition_.kinematic; }
    void ReadPlace();
    void Accelerate(float seconds);
    void Coast(float seconds);
    void WritePlace();

    BodyDefinition definition_;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 force_;
    float torque_ = 0;
    /// The moment of inertia for each unit of mass.
    float gyration_ = 1;
    std::vector<Rope> ropes_;
    /// Only a body that something can stop, the ground or a rope, is known to the solver.
    b2Body* solverBody_ = nullptr;

    // The place in the world during a step, and how far the step has moved it.
    Vec2 position_;
    float rotation_ = 0;
    Vec2 stride_;
    int depth_ = 0;
};

}  // namespace engine
