#pragma once

#include "engine/scene/SmoothMotion.h"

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
    explicit Rigidbody(const BodyDefinition& definition = {});

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetVelocityX(float x) { SetVelocity({x, Velocity().y}); }
    void SetVelocityY(float y) { SetVelocity({Velocity().x, y}); }

    /// In degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const;
    void SetGravityScale(float scale);
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    void SetKinematic(bool kinematic);
    void SetMaterial(const PhysicsMaterial& material);

    /// Both act for the next step.
    void AddForce(Vec2 force);
    void AddTorque(float torque);

    /// Ties this body to another with a slack rope, for as long as both are simulated. The length is in the units
    /// of this object, so it grows with its scale.
    void TieTo(Rigidbody& other, float maxLength);
};

}  // namespace engine
