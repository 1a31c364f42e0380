/*
 * Hovers and aims through two routines that live as long as `followingTheCharacter` holds. A burst
 * fires while both go on. A slam clears the flag, hands the drone over to physics, sweeps the beam
 * as it spins, and then calls `Follow` to start both again. Burst and slam share the charge and
 * the beam loop, and `shootingON` keeps them from overlapping.
 */
#include "game/bosses/BlastTrap.h"

#include "game/bosses/Enemy104.h"
#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kChargeSeconds = 0.7f;
constexpr float kBeamSeconds = 0.1f;
constexpr float kPauseInABurst = 0.6f;
constexpr float kPauseInASweep = 0.2f;

constexpr float kSlamGravity = 2;
constexpr float kSlamAside = 10;
/// Below this it is taken for at rest, which it is first at the top of its rebound.
constexpr float kSettled = 0.5f;

}  // namespace

void BlastTrap::Init(const Spawn& spawn) {
    TF_ParentCharacter = spawn.target;
    SCRT_ParentCharacter = TF_ParentCharacter->GetInParents<Enemy104>();
    // This is how the boss comes to know his drone. If the target belongs to no such boss,
    // `ParentIsAlive` is false and the drone goes at its first step of following.
    if (SCRT_ParentCharacter) SCRT_ParentCharacter->SetBlastTrap(this);

    COL_Attack->Object().layer = spawn.As<Layer>(0);
    COL_Attack->SetEnabled(false);
    // A slam whose boss has died ends with this still true. Without the reset, a drone used again
    // would ignore every order to shoot.
    shootingON = false;
    rb->SetGravityScale(0);
    rb->SetAngularVelocity(0);
    rotationSpeed = spawn[1];
    rb->SetVelocity(spawn.Point(2));

    SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Gadget;
    SCRT_AttackInfo->power = spawn.Int(4);
    SCRT_AttackInfo->force = Right() * kHitForce;
    SCRT_AttackInfo->chance = 100;
    SCRT_AttackInfo->time = 3;

    GO_AttackZone->SetActive(false);
    AT_BlastBeam->Play("BeamForBlastTrapHide", 1);
    ShowCharged(false);
    Follow();
}

void BlastTrap::Follow() {
    // The flag must be up before the routines start, since both test it first and would end at
    // once. Restarting by handle keeps a second pair from running beside an older one.
    followingTheCharacter = true;
    RestartRoutine(CO_Follow, IE_FollowingTheCharacter());
    RestartRoutine(CO_Aim, IE_LookAtThePlayer());
}

bool BlastTrap::ParentIsAlive() const {
    return SCRT_ParentCharacter && SCRT_ParentCharacter->IsAlive();
}

Routine BlastTrap::IE_FollowingTheCharacter() {
    while (followingTheCharacter) {
        DriftBehind(*TF_ParentCharacter);
        if (!ParentIsAlive()) {
            Destroy();
            co_return;
        }
        co_await NextStep;
    }
}

Routine BlastTrap::IE_LookAtThePlayer() {
    while (followingTheCharacter) {
        const float destAngle = Calc::FindAngleFromVelocity(Player::instance->TF_Head->Position() - tf->Position());
        const float rate = VariousInfo::blasterRotationSpeedList[HiddenLevelController::instance->hiddenLevel];
        const float current = tf->Rotation();
        // Each step covers a share of the angle that is left: at a rate of 5 and a step of 0.02
        // that is a tenth, so 90 degrees off becomes 81, then 72.9. The clamp keeps a high rate
        // from turning past the hero, and `DeltaAngle` takes the short way round, 20 degrees from
        // 350 to 10.
        tf->SetRotation(current + DeltaAngle(current, destAngle) * Clamp01(Time::FixedDeltaTime() * rate));
        co_await NextStep;
    }
}

void BlastTrap::ShootBeam(int shootingCount) {
    if (shootingON) return;
    StartRoutine(IE_ShootBeam(shootingCount));
}

// It goes on turning as it fires, so the beams follow the hero.
Routine BlastTrap::IE_ShootBeam(int shootingCount) {
    shootingON = true;
    co_await IE_Charge();
    co_await IE_Beams(shootingCount, kPauseInABurst);
    ShowCharged(false);
    shootingON = false;
}

void BlastTrap::ThrowingBlasterForBoss(int shootingCount) {
    if (shootingON) return;
    StartRoutine(IE_ThrowingBlasterForBoss(shootingCount));
}

Routine BlastTrap::IE_ThrowingBlasterForBoss(int shootingCount) {
    // Both following routines end at their next check, so neither steers the drone while it falls
    // and spins.
    followingTheCharacter = false;
    shootingON = true;
    rb->SetGravityScale(kSlamGravity);
    // The side is judged from the boss and not from the drone, which hovers behind him and may
    // have the hero on its other side.
    const bool heroOnTheRight = Player::instance->Position().x > TF_ParentCharacter->Position().x;
    rb->SetVelocity({heroOnTheRight ? kSlamAside : -kSlamAside, Random::Float(-80, -60)});
    GO_AttackZone->SetActive(false);
    while (std::abs(rb->Velocity().y) > kSettled) co_await NextStep;

    // With no gravity and no speed it hangs where it came to rest, and only the spin set below
    // moves the beam.
    rb->SetGravityScale(0);
    rb->SetVelocity({});
    rb->SetAngularVelocity(Random::OneIn(2) ? rotationSpeed : -rotationSpeed);
    co_await IE_Charge();
    AT_BlastBeam->Play("BeamForBlastTrapShow", 0);
    COL_Attack->SetEnabled(true);
    co_await IE_Beams(shootingCount, kPauseInASweep);

    AT_BlastBeam->Play("BeamForBlastTrapHide", 0);
    ShowCharged(false);
    rb->SetAngularVelocity(0);
    COL_Attack->SetEnabled(false);
    co_await WaitForSeconds(0.5f);

    // It keeps the turn that the spin left it; its aim brings it back to the hero.
    if (!ParentIsAlive()) {
        Destroy();
        co_return;
    }
    Follow();
    shootingON = false;
}

Routine BlastTrap::IE_Charge() {
    ShowCharged(true);
    GO_AttackZone->SetActive(true);
    Audio::Play(Sfx::Surge);
    co_await WaitForSeconds(kChargeSeconds);
    GO_AttackZone->SetActive(false);
    // The warning line goes out a tenth of a second before the first beam, so a charge takes 0.8
    // seconds in all.
    co_await WaitForSeconds(0.1f);
}

Routine BlastTrap::IE_Beams(int shootingCount, float pause) {
    // The pause also follows the last beam, and the drone counts as busy through it. Three beams
    // take 3 x (0.1 + 0.6) = 2.1 seconds in a burst and 3 x (0.1 + 0.2) = 0.9 in a sweep.
    for (int beam = 0; beam < shootingCount; ++beam) {
        AT_BlastBeam->Play("BeamForBlastTrapShow", 0);
        COL_Attack->SetEnabled(true);
        Audio::Play(Sfx::Launch);
        Fire();
        co_await WaitForSeconds(kBeamSeconds);
        AT_BlastBeam->Play("BeamForBlastTrapHide", 0);
        COL_Attack->SetEnabled(false);
        co_await WaitForSeconds(pause);
    }
}

void BlastTrap::ShowCharged(bool charged) {
    SR_ElectricLineShooter->sprite = looks[charged ? Look::Firing : Look::Idle];
}

void BlastTrap::Fire() {
    // The drone has turned since the last beam, so the push is worked out anew for each one.
    SCRT_AttackInfo->force = Right() * kHitForce;
    // A beam that misses the floor leaves the earlier point in place.
    if (const auto floor = Impacts::BeamStrikesTheFloor(tf->Position(), Right())) intersection = *floor;
}

}  // namespace game
