#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/bosses/HoveringGadget.h"

namespace game {

class Enemy106;
class Player;

/// The flying robot of the third gem boss. It hovers behind his back; at his signal it flies to a high corner of the
/// view and fans bouncing lightning balls across it, and when he is struck it may dive at the hero and discharge.
/// Values: a layer that it does not read, the speed of its flights, the balls of a fan, their speed, and the power.
/// Its target is the boss.
class FlyingLightningBallRobot : public HoveringGadget {
public:
    FlyingLightningBallRobot() : HoveringGadget(5, Target::Needed) {}

    /// The picture, which turns as it aims; the muzzle turns with it.
    Transform* TF_IMG_FlyingRobot = nullptr;
    SpriteRenderer* SR_IMG_FlyingRobot = nullptr;
    Transform* TF_ShootingAngle = nullptr;
    /// The line along which it is about to fire.
    GameObject* IMG_AttackRange = nullptr;
    /// The ring that warns of a discharge: only its alpha changes.
    SpriteRenderer* SR_CircleAttackZone = nullptr;
    ParticleSystem* PS_ElectricCircle = nullptr;

    /// A fan or a dive is under way.
    bool shootingON = false;

    void Init(const Spawn& spawn) override;
    /// A fan of balls. Ignored while it is busy.
    void ShootLightningBall(int shootingCount);
    /// Dives at the hero and discharges, that many times.
    void MoveToThePlayerAndCircleElectricAttack(int shootingCount);
    void Destroy() { DeActive(); }

private:
    static constexpr float kCircleAttackRange = 7.5f;
    static constexpr float kFirstAngle = 340;
    static constexpr float kAngleIntervalSpeed = 5;

    bool ParentIsAlive() const;
    bool FacesLeft() const { return tf->LocalScale().x > 0; }
    /// Where its barrel points. The picture is drawn aiming left.
    Vec2 Barrel() const;

    Routine IE_FollowingTheCharacter();
    Routine IE_LookAtThePlayer();
    Routine IE_ShootLightningBall(int shootingCount);
    Routine FlyTo(Vec2 point);
    Routine TurnTo(float angle);
    Routine ShootOneBall();
    Routine IE_MoveToThePlayerAndCircleElectricAttack(int shootingCount);
    Routine IE_CircleElectricAttack();
    void Zap(const Player& hero);
    Vec2 SetPos() const;

    Transform* TF_ParentCharacter = nullptr;
    Enemy106* SCRT_ParentCharacter = nullptr;
    /// The hero's centre bone.
    Transform* TF_Target = nullptr;
    /// True while it aims or fires one ball: it then keeps its facing.
    bool shootingShort = false;
    float moveSpeed = 0;
    float lightningBallMoveSpeed = 0;
    float shootIntervalTime = 0;
    float destAngle = 0;
    RoutineHandle CO_MoveToThePlayer;
};

}  // namespace game
