#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighters/AttackInfo.h"

namespace game {

class Player;

/// A flying companion that the placed bead wakes. It floats behind the hero and turns to face the nearest enemy on
/// the screen; on request it fires a fan of electric balls, or flies about his chest releasing circular strikes.
class MechOrb_LightningBall : public Component {
public:
    AttackInfo* SCRT_CircleElectricAttackInfo = nullptr;
    Rigidbody* rb = nullptr;
    Transform* TF_IMG_FlyingRobot = nullptr;
    SpriteRenderer* SR_IMG_FlyingRobot = nullptr;
    SpriteRenderer* IMG_AttackRange = nullptr;
    SpriteRenderer* SR_CircleAttackZone = nullptr;
    ParticleSystem* PS_ElectricCircle = nullptr;
    /// Balls start here and fly along its facing, reversed: it is turned to face back into the orb.
    Transform* TF_ShootingAngle = nullptr;

    bool followingTheCharacter = false;
    bool shootingON = false;

    /// The bead passes its place and the move speed, the balls' speed and the power at 1, 3 and 4.
    void Init(Vec2 startPos, std::span<const float> data);
    void ShootLightningBall(float shootingCount);
    void MoveToThePlayerAndCircleElectricAttack(int shootingCount);

    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine IE_FollowingTheCharacter();
    Routine IE_LookAtTheEnemy();
    Routine IE_ShootLightningBall(float shootingCount);
    Routine IE_TurnThePicture(float toAngle);
    Routine IE_MoveToThePlayerAndCircleElectricAttack(int shootingCount);
    Routine IE_CircleElectricAttack();
    Vec2 SetPos() const;
    /// The way that the muzzle fires, whichever way the orb is mirrored.
    Vec2 MuzzleDirection() const;
    void Destroy();

    Player* SCRT_ParentCharacter = nullptr;
    Transform* TF_ParentCharacter = nullptr;
    Transform* TF_Target = nullptr;
    Vec2 mechOrbStandingPos;
    float circleAttackRange = 0;
    float lightningBallMoveSpeed = 0;
    float moveSpeed = 0;
    float shootIntervalTime = 0;
    float destAngle = 0;
    RoutineHandle CO_MoveToThePlayer;
};

}  // namespace game
