#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"

namespace game {

/// A thrown charge with a fuse. For its last second it shows its reach and beeps ever faster; then it hurts the
/// hero by his distance, with no collider, and breaks the stones around it.
/// Values: velocity x and y, fuse seconds, power.
class Bomb : public Attack {
public:
    Bomb() : Attack(4) {}

    Rigidbody* rb = nullptr;
    SpriteRenderer* SR_ExplosionZone = nullptr;
    float expolosionRange = 0;

    void Init(const Spawn& spawn) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// The beeps turn this on and off by turns. It starts off.
    virtual void Blink(bool /*lit*/) {}
    virtual void HurtEnemies() {}

    /// Whether the blast reaches a body. If it does, the record now throws that body away from the blast.
    bool Reaches(Vec2 body, float hitSize);

private:
    Routine ChangeColor(float bombTimer);
    Routine Timer(float bombTimer);
    void Explode();
};

}  // namespace game
