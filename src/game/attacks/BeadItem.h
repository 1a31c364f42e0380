#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Spawn.h"

namespace game {

/// What a bead gives, in the order of their pictures.
enum class Bead { Shield, Missiles, Grenades, Turret };

/// A power-up. It pops out of a fallen enemy, comes to rest in the air and waits for the hero. Value: a `Bead`.
class BeadItem : public Component, public Spawnable {
public:
    BeadItem() : Spawnable(1) {}

    Rigidbody* rb = nullptr;
    Collider* col = nullptr;
    SpriteRenderer* SR_Icon = nullptr;

    void Init(const Spawn& spawn) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IE_Show();
    Routine IE_CheckDistanceWithCamera();

    Bead kindOfItem_{};
};

}  // namespace game
