#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Spawn.h"

namespace game {

/// A piece of the hero's armour that broke under a hit. It tumbles away, clinks on the floor and is gone in 5 s.
/// Values: the piece (0 helm, 1 bracers, 2 boots, else the picture it has), the id of its picture, the hero's x
/// scale, and the force of the hit.
class BrokenEquip : public Component, public Spawnable {
public:
    BrokenEquip() : Spawnable(5) {}

    Rigidbody* rb = nullptr;
    SpriteRenderer* sr = nullptr;
    BoxCollider* col = nullptr;

    void Init(const Spawn& spawn) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void SetColliderSizeFromTheSprite();
    Routine DestroyTimer();
};

}  // namespace game
