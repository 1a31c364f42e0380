/*
 * Runs the hero's companion orb as routines side by side: one follows him, one fills the gauge and
 * one keeps the shadow on the floor. A full gauge lets ShowSkill_One start the dive. While
 * shootingON is set the dive owns the orb's movement, and its impact sets the gauge level that
 * lets the filling start over.
 */
#include "game/fighters/MechOrb.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/OrbFollowing.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kSpin = 400;
constexpr float kDiveGravity = 2;
constexpr Vec2 kDive{0, -150};
constexpr float kImpactHeight = 1;
constexpr Vec2 kBounce{0, 20};
constexpr float kBlastAbove = 1.8f;
constexpr float kGageSeconds = 1;
constexpr float kRestBeforeFilling = 2;
constexpr Vec2 kHiddenShadow{0, 9999};

}  // namespace

void MechOrb::Init() {
    // Calling Init again restarts the routines instead of running them twice.
    StopAllRoutines();
    StartRoutine(IE_FollowingTheCharacter());
    StartRoutine(IE_Armor());
    StartRoutine(IE_DrawShadow());
    mechOrbStandingPos = OrbFollowing::kStandingPos;

    AttackInfo& impact = *SCRT_AttackInfo[0];
    impact.kindOfWeapon = WeaponFamily::Bow;
    impact.power = 100;
    impact.time = 1;
    // Enough to pass any stun roll in the enemies' hit box, where it counts if the collider has a
    // stun tag.
    impact.chance = 100;
    impact.force = {0, 30};
}

void MechOrb::ShowSkill_One() {
    if (mechOrbArmorGageLevel == Gage::Three) StartRoutine(IE_ShowSkill_One());
}

void MechOrb::ShowMechOrbArmor(Gage level) {
    mechOrbArmorGageLevel = level;
    switch (level) {
        case Gage::Empty: AT_MechOrbArmorControl->Play("MechOrbArmorControlReturnToIdle", 1); break;
        case Gage::One: AT_MechOrbArmorControl->Play("MechOrbArmorControlGageOne", 0); break;
        case Gage::Two: AT_MechOrbArmorControl->Play("MechOrbArmorControlGageTwo", 0); break;
        case Gage::Three: AT_MechOrbArmorControl->Play("MechOrbArmorControlGageThree", 0); break;
        case Gage::ReturnToIdle: AT_MechOrbArmorControl->Play("MechOrbArmorControlReturnToIdle", 0); break;
        default: break;
    }
}

Routine MechOrb::IE_FollowingTheCharacter() {
    rb->SetAngularVelocity(kSpin);
    TF_ParentCharacter = Player::instance->tf;
    followingTheCharacter = true;
    rb->SetGravityScale(0);
    rb->SetVelocity({});
    while (followingTheCharacter) {
        // Following during a dive would pull the orb back to the hero.
        if (!shootingON) OrbFollowing::Follow(*tf, *TF_ParentCharacter, mechOrbStandingPos);
        if (!Player::instance->IsAlive()) co_return Destroy();
        co_await NextStep;
    }
}

// Full 5 s after it starts, and 5 s after each impact.
Routine MechOrb::IE_Armor() {
    while (Player::instance->IsAlive()) {
        co_await WaitForSeconds(kRestBeforeFilling);
        // From the start of a round, Empty shows at 2 s, One at 3 s, Two at 4 s and Three at 5 s.
        for (const Gage level : {Gage::Empty, Gage::One, Gage::Two}) {
            ShowMechOrbArmor(level);
            co_await WaitForSeconds(kGageSeconds);
        }
        // The level stays at Three until the dive's impact changes it, which ends the wait below
        // and begins the next round.
        ShowMechOrbArmor(Gage::Three);
        while (mechOrbArmorGageLevel == Gage::Three) co_await NextStep;
    }
}

// The orb spins; its shadow does not.
Routine MechOrb::IE_DrawShadow() {
    while (Player::instance->IsAlive()) {
        TF_Shadow->SetPosition({tf->Position().x, 0});
        TF_Shadow->SetRotation(0);
        co_await NextStep;
    }
    TF_Shadow->SetPosition(kHiddenShadow);
}

Routine MechOrb::IE_ShowSkill_One() {
    // Set before the dive gets its speed, so that the following routine leaves the orb alone.
    shootingON = true;
    rb->SetGravityScale(kDiveGravity);
    rb->SetVelocity(kDive);
    rb->SetAngularVelocity(0);
    while (tf->Position().y > kImpactHeight) co_await NextStep;

    GameObject& impact = *GO_SkillContainerList[0];
    // Placed at the fixed height, as a dive at 150 units a second can carry the orb well past it
    // within one step.
    impact.SetPosition({tf->Position().x, kImpactHeight});
    impact.SetRotation(0);
    impact.SetActive(true);
    // The impact stays on over a step, so that physics can report whom it touches before it goes
    // off again.
    co_await NextStep;

    rb->SetVelocity(kBounce);
    const float x = tf->Position().x;
    Cam::Shake(0.1f, 0.8f);
    Generator::SpawnObj(Kind::Blast, {x, tf->Position().y + kBlastAbove});
    Audio::Play(Sfx::Boom);
    Impacts::MarkGround(x);
    impact.SetActive(false);
    // Done before the pause, so the gauge's 2 s rest counts from the impact and not from the orb's
    // return.
    ShowMechOrbArmor(Gage::ReturnToIdle);
    co_await WaitForSeconds(1);

    mechOrbStandingPos = OrbFollowing::kStandingPos;
    rb->SetGravityScale(0);
    rb->SetVelocity({});
    // Following resumes only once gravity and the bounce are gone, or they would work against it.
    shootingON = false;
    rb->SetAngularVelocity(kSpin);
}

void MechOrb::Destroy() {
    // Also ends the routine that calls this, which therefore returns at once.
    StopAllRoutines();
    Object().SetActive(false);
}

void MechOrb::OnCollisionEnter(const Collision& /*collision*/) {
    OrbFollowing::Thump(*rb);
}

}  // namespace game
