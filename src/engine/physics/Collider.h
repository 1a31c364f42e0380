#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/GameObject.h"

class b2Fixture;

namespace engine {

class Rigidbody;

/// A shape that meets those on the layers that its object's layer meets. It follows its object's place, turn,
/// scale and layer, and its public values may be changed at any time.
///
/// Contacts are told after each step to both sides: to the components of the collider's object, and to those of
/// its body's object. Triggers meet triggers as well as solids, need no body, are never skipped by a fast mover,
/// and enter again when they are switched off and on. A solid without a body is ground: nothing gets beneath its top.
class Collider : public Component {
public:
    Vec2 offset;
    /// Set when the object is built.
    bool isTrigger = false;

    bool HasTag(Tag tag) const { return tf->tag == tag; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class SolidSolver;
    friend class TriggerFinder;

    /// The shape as it lies in the space that `placement` leads to.
    virtual Shape ShapeIn(const Affine& placement) const = 0;

    void FindBody();

    Rigidbody* body_ = nullptr;
    /// A digest of the ancestors among which `body_` was found.
    std::uint64_t ancestry_ = 0;
    /// A new number each time the collider is switched on, and 0 while it is off.
    std::uint32_t life_ = 0;
    b2Fixture* fixture_ = nullptr;
    /// What `fixture_` was last given, in its body's space.
    Shape solid_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size) : size(size) {}

    Vec2 size;

private:
    Shape ShapeIn(const Affine& placement) const override;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius) : radius(radius) {}

    float radius;

private:
    Shape ShapeIn(const Affine& placement) const override;
};

/// Two solids have begun to touch. The bodies' velocities are already those after the bounce.
struct Collision {
    Collider& other;
    /// This side's velocity as seen from the other, just before the bounce.
    Vec2 relativeVelocity;
};

}  // namespace engine
