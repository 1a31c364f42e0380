#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// A shape that meets those on the layers that its object's layer meets. It follows its object's place, turn,
/// scale and layer, and its public values may be changed at any time.
///
/// Contacts are told after each step to both sides: to the components of the collider's object, and to those of
/// its body's object. Triggers meet triggers as well as solids, need no body, are never skipped by a fast mover,
/// and enter again when they are switched off and on.
class Collider : public Component {
public:
    Vec2 offset;
    /// Set when the object is built.
    bool isTrigger = false;

    bool HasTag(Tag tag) const { return tf->tag == tag; }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size) : size(size) {}

    Vec2 size;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius) : radius(radius) {}

    float radius;
};

/// Two solids have begun to touch. The bodies' velocities are already those after the bounce.
struct Collision {
    Collider& other;
    /// Just before the bounce.
    Vec2 relativeVelocity;
};

}  // namespace engine
