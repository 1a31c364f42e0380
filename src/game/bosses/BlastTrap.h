#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/bosses/HoveringGadget.h"

namespace game {

class Enemy104;

/// The beam drone of the first gem boss. It hovers behind his back and keeps its eye on the hero, fires short beams
/// when he signals, and when he slams it into the floor it spins there and sweeps the stage.
/// Values: the beam's layer, the spin in degrees a second, the velocity x and y, and the power. Its target is the boss.
class BlastTrap : public HoveringGadget {
public:
    BlastTrap() : HoveringGadget(5, Target::Needed) {}

    SpriteRenderer* SR_ElectricLineShooter = nullptr;
    /// The beam's own animator, with "BeamForBlastTrapShow" and "BeamForBlastTrapHide".
    Animator* AT_BlastBeam = nullptr;
    /// The line that warns where the beam will go.
    GameObject* GO_AttackZone = nullptr;
    Collider* COL_Attack = nullptr;

    /// A burst or a slam is under way.
    bool shootingON = false;
    /// It hovers and aims only while this holds.
    bool followingTheCharacter = false;

    void Init(const Spawn& spawn) override;
    /// Ignored while it is busy.
    void ShootBeam(int shootingCount);
    /// Ignored while it is busy.
    void ThrowingBlasterForBoss(int shootingCount);
    void Destroy() { DeActive(); }

private:
    static constexpr float kHitForce = 30;

    void Follow();
    Routine IE_FollowingTheCharacter();
    Routine IE_LookAtThePlayer();
    Routine IE_ShootBeam(int shootingCount);
    Routine IE_ThrowingBlasterForBoss(int shootingCount);
    Routine IE_Charge();
    Routine IE_Beams(int shootingCount, float pause);
    void ShowCharged(bool charged);
    void Fire();
    bool ParentIsAlive() const;
    Vec2 Right() const { return Vec2::FromAngle(tf->Rotation()); }

    Transform* TF_ParentCharacter = nullptr;
    Enemy104* SCRT_ParentCharacter = nullptr;
    float rotationSpeed = 0;
    /// Where the last beam met the floor.
    Vec2 intersection;
    RoutineHandle CO_Follow;
    RoutineHandle CO_Aim;
};

}  // namespace game
