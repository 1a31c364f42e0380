/*
 * Runs a shield bearer whose behaviour hangs on whether he still holds a weapon script. With the
 * shield, Decide favours the guard walk near the hero and Damaged hands blows to Block, which
 * costs him no hit points. Once Block drops it, decisions go back to TypeOfEnemy and blows hurt
 * him.
 */
#include "game/enemies/Enemy9.h"

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/WeaponAbility.h"

namespace game {
namespace {

constexpr int kPoints = 200;

constexpr int kPlanks = 0;
constexpr int kPlanksDefence = 10;
constexpr float kHardestFullPush = 20;
// Of the turn that the clips, which are made for a sword, give his hand.
constexpr float kShieldTilt = 0.12f;

constexpr Kolvarin::State kGuardWalk = Kolvarin::SpecialMotionZero;
constexpr float kGuardRange = 10;
constexpr float kLastStep = 0.8f;
constexpr float kHalt = 0.85f;

}  // namespace

void Enemy9::Init(int slot, int kindOfShield) {
    Arm(slot);
    EquipGetOrDrop(Equipping::Shield);
    SCRT_WeaponAbility->sr->sprite = Sprites::instance->armorSpriteList[kindOfShield];
    // The other shields keep the defence they come with.
    if (kindOfShield == kPlanks) SCRT_WeaponAbility->defencePower = kPlanksDefence;
    ChangeCharacterAnimType(WeaponFamily::Sword);
    at->SetClip(kGuardWalk, AnimClips::instance->guard[2]);
    at->SetClip(Kolvarin::Landing, AnimClips::instance->landing[3]);
}

void Enemy9::LateUpdate() {
    // Turns the shield against the hand: a hand turned by 50 gives it -44, leaving 6 of the turn.
    if (HasShield()) SCRT_WeaponAbility->tf->SetLocalRotation((kShieldTilt - 1) * TF_InHands[kNear]->LocalRotation());
}

bool Enemy9::HeroIsAtTheShield() const {
    return std::abs(Hero().Position().x - Position().x) < kGuardRange;
}

// A hero just at the edge of the guard range neither starts a guard walk nor stops one.
bool Enemy9::Interrupt() {
    const bool heroHasLeft = std::abs(Hero().Position().x - Position().x) > kGuardRange;
    // Jumps to a point beyond kLastStep, so the next tick fails the test and the end of the clip
    // can play out. A halt below 0.8 would restart it tick after tick.
    if (at->IsIn(kGuardWalk) && at->NormalizedTime() < kLastStep && heroHasLeft) at->Play(kGuardWalk, kHalt);
    return false;
}

void Enemy9::Decide() {
    if (!HasShield()) return TypeOfEnemy::Decide();
    if (!IsOnTheFloor()) return DecideInTheAir();
    if (HeroIsAtTheShield() && Hero().IsAlive() && IsVisible()) return at->Play(kGuardWalk, 0);
    DecideOnTheFloor();
}

void Enemy9::Damaged(const AttackInfo& attackInfo) {
    if (!IsAlive()) return;
    SlowMotionControl(0);
    if (HasShield()) return Block(attackInfo);

    HideAttackZone();
    LoseHitPoints(static_cast<float>(attackInfo.power));
    ShowLightHit(attackInfo, TF_CenterBone->Position());
    FaceRight(SideOfHero() > 0);
    at->Play(Kolvarin::Damaged, 0);
    // A survivor stops where he is; the force of the blow goes only to the death routine.
    if (IsAlive()) return rb->SetVelocity({});
    GM::SlowMotionForHit(attackInfo.power);
    StartRoutine(IE_Die_01(attackInfo.force, Loot::Pickable, kPoints));
}

// The shield falls only to the blow after the one that spends it, and stops that too.
void Enemy9::Block(const AttackInfo& attackInfo) {
    const Vec2 force = attackInfo.force;
    // A sideways push of 30 is cut to 15, while one of 20 passes whole.
    rb->SetVelocity({std::abs(force.x) > kHardestFullPush ? force.x / 2 : force.x, force.y});
    ShowBlock(attackInfo);
    Audio::PlaySFX(Sfx::ShieldBlock, 0.9f, 1.1f);
    // Zero still holds. Planks at 10 that take a blow of 10 are left at 0, absorb one more blow
    // that takes them below zero, and fall to the next.
    if (SCRT_WeaponAbility->defencePower >= 0) {
        SCRT_WeaponAbility->defencePower -= attackInfo.power;
    } else {
        EquipGetOrDrop(Equipping::Drop);
        ChangeCharacterAnimType(WeaponFamily::BareHands);
    }
}

}  // namespace game
