#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/attacks/Attack.h"

namespace game {

/// A spell of the staff. It stays where it is put; its clip switches the collider on and off, and ends it.
/// Values: its aim, power, layer, zone kind, stun chance, stun seconds.
class LightningStrike : public Attack {
public:
    Animator* at = nullptr;
    Collider* col = nullptr;

protected:
    LightningStrike() : Attack(6) {}

    void Arm(const Spawn& spawn, Vec2 force);
};

/// The bolt from the sky, which falls where it is put. Its aim, 1 or -1, mirrors its picture and its push.
/// An enemy's bolt warns first, for as many seconds as its stun chance says.
class Lightning1 : public LightningStrike {
public:
    SpriteRenderer* SR_IMG_AttackZone = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine IE_Show(float warningSeconds);
};

/// The bolt from the caster's hand. Its aim is an angle.
class Lightning2 : public LightningStrike {
public:
    void Init(const Spawn& spawn) override;
};

}  // namespace game
