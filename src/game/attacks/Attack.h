#pragma once

#include "game/core/Layers.h"
#include "game/core/Spawn.h"
#include "game/fighters/AttackInfo.h"
#include "game/fighters/WeaponStats.h"

namespace game {

/// A pooled object that carries an attack record.
class Attack : public Component, public Spawnable {
public:
    AttackInfo* SCRT_AttackInfo = nullptr;
    /// An attack that serves both sides looks different for each, so that danger is never in doubt.
    GameObject* GO_HeroLook = nullptr;
    GameObject* GO_EnemyLook = nullptr;

protected:
    using Spawnable::Spawnable;

    /// Puts the object on the layer of its side, which decides whom it can hurt.
    void TakeSide(Layer layer);
    bool IsHostile() const { return tf->layer == Layers::EnemyAttacks; }

    /// Chooses what a hit does besides its damage. An unknown kind is a plain hit.
    void SetZoneKind(ZoneKind kind, float stunChance, float stunSeconds);

    void DeActive() { Object().SetActive(false); }
};

}  // namespace game
