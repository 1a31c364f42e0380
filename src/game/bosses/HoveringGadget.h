#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"
#include "game/core/data/Sprites.h"

namespace game {

/// What the gadgets that fly beside a gem boss share: they keep behind his back, and thump as they strike the floor.
class HoveringGadget : public Attack {
public:
    using Look = Sprites::Gadget;

    Rigidbody* rb = nullptr;
    /// At rest and firing. The hero's orbs, which the same lists serve, have looks of their own.
    Sprites::Set<Look, Look::Firing> looks;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    using Attack::Attack;

    /// Moves a share of the way to its place over the shoulder that he turns from the hero.
    void DriftBehind(const Transform& boss);
};

}  // namespace game
