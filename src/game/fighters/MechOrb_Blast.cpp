/*
 * Runs an orb that follows a fighter and, between attacks, turns its aim on the nearest enemy. The
 * loops and both attacks are routines that move on in physics steps and share two flags.
 * shootingON refuses a second attack and holds back the aiming; followingTheCharacter keeps the
 * follow and aim loops alive. The thrown attack clears that second flag so that the orb can fall
 * freely, then sets it and starts new loops. BeamPulse is the single shot that both attacks
 * repeat.
 */
#include "game/fighters/MechOrb_Blast.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Impacts.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/OrbFollowing.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

using Look = Sprites::Gadget;

constexpr float kPulseSeconds = 0.1f;
constexpr float kTurnRate = 2;
constexpr float kBeamPause = 0.3f;
constexpr float kSpinPause = 0.2f;
constexpr float kDropGravity = 2;
constexpr float kDropSideways = 10;
// Vertical speed, up or down, at which the fallen orb counts as at rest.
constexpr float kResting = 0.5f;

}  // namespace

void MechOrb_Blast::ShootBeam(float shootingCount) {
    if (!shootingON) StartRoutine(IE_ShootBeam(shootingCount));
}

void MechOrb_Blast::ThrowingBlasterForBoss(int shootingCount) {
    if (!shootingON) StartRoutine(IE_ThrowingBlasterForBoss(shootingCount));
}

// It does not pause for firing: the beam goes where the orb is carried.
Routine MechOrb_Blast::IE_FollowingTheCharacter() {
    while (followingTheCharacter) {
        OrbFollowing::Follow(*tf, *TF_ParentCharacter, mechOrbStandingPos);
        if (!SCRT_ParentCharacter->IsAlive()) co_return Destroy();
        co_await NextStep;
    }
}

Routine MechOrb_Blast::IE_LookAtTheEnemy() {
    while (followingTheCharacter) {
        // Aim turns the orb itself as well as giving the angle; with no enemy to aim at it gives
        // nothing and the last angle stays.
        if (!shootingON) destAngle = OrbFollowing::Aim(*tf).value_or(destAngle);
        co_await NextStep;
    }
}

Routine MechOrb_Blast::BeamPulse() {
    AT_BlastBeam->Play("BeamForBlastTrapShow", 0);
    COL_Attack->SetEnabled(true);
    Audio::Play(Sfx::Launch);
    // Read afresh for each pulse, so a spinning orb sends the beam and its push along the way it
    // faces at that moment.
    const Vec2 facing = Vec2::FromAngle(tf->Rotation());
    SCRT_AttackInfo->force = facing * hitForce;

    // A beam that misses the floor leaves the last meeting point in place.
    if (const auto floor = Impacts::BeamStrikesTheFloor(tf->Position(), facing)) intersection = *floor;
    co_await WaitForSeconds(kPulseSeconds);
    AT_BlastBeam->Play("BeamForBlastTrapHide", 0);
    COL_Attack->SetEnabled(false);
}

// It turns to the way that the player last swiped, and fires.
Routine MechOrb_Blast::IE_ShootBeam(float shootingCount) {
    shootingON = true;
    SR_ElectricLineShooter->sprite = Sprites::instance->blasterList[Look::Firing];
    Audio::Play(Sfx::Surge);
    const TouchEvent& touch = *TouchEvent::instance;
    destAngle = Calc::FindAngleFromVelocity(touch.releaseWorldPos - touch.touchDownWorldPos);
    // The share grows from 0 to 1 at 2 a second, so the turn takes about half a second.
    for (float progress = 0; progress < 1; progress += kTurnRate * Time::FixedDeltaTime()) {
        tf->SetRotation(OrbFollowing::TurnedToward(tf->Rotation(), destAngle, progress));
        co_await NextStep;
    }
    // The count is a float, so a part of one still fires a whole pulse: 2.5 gives pulses 0, 1 and
    // 2.
    for (int i = 0; static_cast<float>(i) < shootingCount; ++i) {
        co_await BeamPulse();
        co_await WaitForSeconds(kBeamPause);
    }
    SR_ElectricLineShooter->sprite = Sprites::instance->blasterList[Look::Idle];
    shootingON = false;
}

// It drops, comes to rest, warns, and sweeps its pulses round as it spins; then it floats back to the hero.
Routine MechOrb_Blast::IE_ThrowingBlasterForBoss(int shootingCount) {
    followingTheCharacter = false;
    shootingON = true;
    rb->SetGravityScale(kDropGravity);
    const bool heroToTheRight = Player::instance->Position().x > SCRT_ParentCharacter->Position().x;
    rb->SetVelocity({heroToTheRight ? kDropSideways : -kDropSideways, Random::Float(-80, -60)});
    SR_AttackZone->SetEnabled(false);
    do {
        co_await NextStep;
    } while (std::abs(rb->Velocity().y) > kResting);

    rb->SetGravityScale(0);
    rb->SetVelocity({});
    rb->SetAngularVelocity(Random::Int(0, 2) == 0 ? rotationSpeed : -rotationSpeed);
    SR_ElectricLineShooter->sprite = Sprites::instance->blasterList[Look::Firing];
    SR_AttackZone->SetEnabled(true);
    Audio::Play(Sfx::Surge);
    co_await WaitForSeconds(0.7f);
    SR_AttackZone->SetEnabled(false);
    co_await WaitForSeconds(0.1f);

    AT_BlastBeam->Play("BeamForBlastTrapShow", 0);
    COL_Attack->SetEnabled(true);
    for (int i = 0; i < shootingCount; ++i) {
        co_await BeamPulse();
        co_await WaitForSeconds(kSpinPause);
    }
    AT_BlastBeam->Play("BeamForBlastTrapHide", 0);
    SR_ElectricLineShooter->sprite = Sprites::instance->blasterList[Look::Idle];
    rb->SetAngularVelocity(0);
    COL_Attack->SetEnabled(false);
    co_await WaitForSeconds(0.5f);

    // Set before the loops start, since they end at once when it is false. The earlier loops saw
    // it false during the fall and have ended, so neither runs twice.
    followingTheCharacter = true;
    // The follow loop, which watches for the fighter's death, was off during the attack, so the
    // check is made here.
    if (!SCRT_ParentCharacter->IsAlive()) co_return Destroy();
    StartRoutine(IE_FollowingTheCharacter());
    StartRoutine(IE_LookAtTheEnemy());
    shootingON = false;
}

void MechOrb_Blast::Destroy() {
    StopAllRoutines();
    Object().SetActive(false);
}

void MechOrb_Blast::OnCollisionEnter(const Collision& /*collision*/) {
    OrbFollowing::Thump(*rb);
}

}  // namespace game
