#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/AttackInfo.h"

namespace game {

class Player;

/// A companion that fires a short beam along its facing, raising the floor where the beam meets it. It turns to
/// the player's last swipe and fires, or drops to the floor and sweeps its pulses round as it spins; after that it
/// floats behind the hero and aims at the nearest enemy.
class MechOrb_Blast : public Component {
public:
    AttackInfo* SCRT_AttackInfo = nullptr;
    Rigidbody* rb = nullptr;
    SpriteRenderer* SR_ElectricLineShooter = nullptr;
    Animator* AT_BlastBeam = nullptr;
    SpriteRenderer* SR_AttackZone = nullptr;
    Collider* COL_Attack = nullptr;

    // Set in the scene
    Player* SCRT_ParentCharacter = nullptr;
    Transform* TF_ParentCharacter = nullptr;
    Vec2 mechOrbStandingPos;
    float rotationSpeed = 0;
    float hitForce = 0;

    bool followingTheCharacter = false;
    bool shootingON = false;
    /// Where the beam last met the floor.
    Vec2 intersection;

    void ShootBeam(float shootingCount);
    void ThrowingBlasterForBoss(int shootingCount);

    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine IE_FollowingTheCharacter();
    Routine IE_LookAtTheEnemy();
    Routine IE_ShootBeam(float shootingCount);
    Routine IE_ThrowingBlasterForBoss(int shootingCount);
    Routine BeamPulse();
    void Destroy();

    float destAngle = 0;
};

}  // namespace game
