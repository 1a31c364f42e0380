#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Spawn.h"

namespace game {

/// The turret that a bead leaves. It grows out of a circle, fires from both ends as it spins, and shrinks away.
/// Values: mode, power.
class GeneralShootingMachine : public Component, public Spawnable {
public:
    /// In any other mode it stands idle.
    static constexpr float kShootingMode = 0;

    GeneralShootingMachine() : Spawnable(2) {}

    /// The gun, which fires along its x axis.
    Transform* TF_ShootingMachine = nullptr;
    Rigidbody* RB_ShootingMachine = nullptr;
    SpriteRenderer* SR_ShootingMachine = nullptr;
    Transform* TF_CircleParticle = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine IE_ShootSmallLightningBall(float power);
    Routine Grow();
    Routine Shrink();
    void FireVolley(float power);
    void SetSize(float gun, float circle);
};

}  // namespace game
