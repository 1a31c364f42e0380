/*
 * Moves an archer to where he can shoot, and looses his arrows. MoveAndShoot first decides about
 * his feet and then, unless he is already attacking, about a shot. Attack only starts the drawing
 * clip; the arrows are made in Shoot, which the clip's event reaches through ShootArrow1. An
 * archer who uses JumpWithTheBow has two clips for the shot, and Attack and Land choose between
 * them by whether he is on the floor.
 */
#include "game/enemies/styles/Archer.h"

#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/data/AnimClips.h"
#include "game/fighters/WeaponStats.h"

namespace game {
namespace {

constexpr float kTooNear = 12;
constexpr float kFarthestJumpShot = 25;
constexpr float kLevelWithin = 5;
constexpr float kWarningLength = 60;
constexpr float kDrawFrom = 0.15f;
constexpr float kArrowSpeed = 60;
constexpr float kHopLift = 24;
// He decides nothing while a leap carries him past the hero.
constexpr float kLeapOverSeconds = 0.3f;
// In the lists of jumps.
constexpr int kBowJump = 2;
// Over which his legs come down under him, when he lands in the middle of a shot.
constexpr float kLandingBlend = 0.08f;

}  // namespace

void Archer::MoveAndShoot() {
    IsOnTheFloor() ? DecideOnTheFloor() : DecideInTheAir();
    if (IsVisible(0) && Hero().IsAlive() && !attackingNow) ChooseShot();
}

void Archer::DecideOnTheFloor() {
    if (!Hero().IsAlive()) return;
    if (Gap() < kTooNear) return Evade();
    const Vec2 hero = Hero().Position();
    // A hero at height 6 is not level with an archer at 0, but a jump makes them level as soon as
    // the archer is above 1, and he can shoot from there.
    if (IsVisible() && std::abs(hero.x - Position().x) < kFarthestJumpShot && hero.y > 1) {
        return JumpToTheTarget(Jump::StraightUp);
    }
    StartRunning();
}

void Archer::JumpAwayToTheTarget() {
    if (HasRoomBehind() && Random::OneIn(2)) {
        return rb->SetVelocity({static_cast<float>(Random::Int(5, 8)) * -SideOfHero(), kHopLift});
    }
    rb->SetVelocity({static_cast<float>(Random::Int(16, 20)) * SideOfHero(), static_cast<float>(Random::Int(15, 22))});
    freezingTime = kLeapOverSeconds;
}

void Archer::JumpWithTheBow() {
    const AnimClips& clips = *AnimClips::instance;
    at->SetClip(Kolvarin::Jumping, clips.jumping[kBowJump]);
    at->SetClip(Kolvarin::JumpingLoop, clips.jumpingLoop[kBowJump]);
    // This is the clip that the attack state holds at this moment, so the bow must be taken before
    // this call.
    shotFromTheFloor_ = &static_cast<const FighterClip&>(at->ClipOf(Kolvarin::WeaponAttackFirst));
    shotAloft_ = clips.OwnClip("Archer", "ShotAloft");
}

void Archer::Land() {
    // Without JumpWithTheBow the aloft clip stays null, and this never matches.
    if (&at->Clip() == shotAloft_) at->ContinueWith(*shotFromTheFloor_, kLandingBlend);
    TypeOfEnemy::Land();
}

void Archer::ChooseShot() {
    const bool level = std::abs(Hero().Position().y - Position().y) < kLevelWithin;
    // On the floor he needs a gap of more than 12; in the air any distance will do.
    if (level && (!IsOnTheFloor() || Gap() > kTooNear)) Strike();
}

void Archer::Attack() {
    if (!IsAlive()) return;
    attackingNow = true;
    LookAtThePlayer();
    ShowAttackZone(Zone::BoxCol, kWarningLength);
    // The two clips draw and loose at the same moments; only his legs differ.
    if (shotAloft_) at->SetClip(Kolvarin::WeaponAttackFirst, IsOnTheFloor() ? *shotFromTheFloor_ : *shotAloft_);
    at->Play(Kolvarin::WeaponAttackFirst, kDrawFrom);
    SlowMotionControl(drawSeconds_);
}

void Archer::Shoot(std::initializer_list<float> angles) {
    for (const float angle : angles) {
        const Vec2 velocity = TowardFacing(Calc::AngleToVelocity(angle)) * kArrowSpeed;
        Generator::SpawnObj(Kind::Arrow1, Position() + kChest,
                            {Layers::EnemyAttacks, AttackPower(), velocity.x, velocity.y, ZoneKind::Plain, 0, 0});
    }
    Audio::Play(Sfx::Bow);
}

}  // namespace game
