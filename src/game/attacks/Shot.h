#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"

namespace game {

/// An attack that flies.
class Shot : public Attack {
public:
    Rigidbody* rb = nullptr;

protected:
    using Attack::Attack;

    /// Sets off with the four values that the plain shots begin with: layer, power and velocity.
    void Fire(const Spawn& spawn);
    /// Sets off, pointing along the flight.
    void Launch(Vec2 velocity);

    /// Shots find the floor by their height, never by touching it.
    bool IsFallingBelow(float height) const { return tf->Position().y < height && rb->Velocity().y < 0; }
    /// Whether it is `distance` or more outside the view.
    bool HasLeftTheView(float distance) const;

    static bool IsFighter(const Collider& other) { return other.HasTag(Tags::Player) || other.HasTag(Tags::Enemy); }
};

}  // namespace game
