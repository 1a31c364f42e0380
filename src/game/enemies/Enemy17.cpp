/*
 * Runs a cloaked leaper whose spin and dash rebound. Interrupt turns a fast spinning fall into one
 * new jump at the hero. AimDash fixes dir_ and winds up, and SpecialSpinAttack launches him along
 * it. CO_CheckBounce then watches the spin or the dash and mirrors his velocity at the view's
 * sides and top.
 */
#include "game/enemies/Enemy17.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 10;
constexpr int kFirstSpear = 21;
constexpr int kBodyType = 19;

constexpr float kBounceHeight = 1;
constexpr float kSlowestBounce = 10;

constexpr Kolvarin::State kDash = Kolvarin::SpecialMotionOne;
constexpr float kFlattestAim = 0.2f;
constexpr Vec2 kDashWarning{10, 5};
constexpr float kDashSpeed = 50;
constexpr float kDashSpeedPerStage = 3;

}  // namespace

void Enemy17::Init(int slot, int /*weaponValue*/) {
    ArmCloakedLeaper(slot, kAppearanceEntry, kFirstSpear);
    ChangeCharacterAnimType(kBodyType);
    at->SetClip(kDash, AnimClips::instance->specialAttack[8]);
}

bool Enemy17::Interrupt() {
    if (hasBounced_ || !IsSpinningDownTo(kBounceHeight) || rb->Velocity().Length() <= kSlowestBounce) return false;
    // With the hero dead there is no bounce, yet the tick still counts as used and Motions makes
    // no decision.
    if (Hero().IsAlive()) BounceOffTheFloor();
    return true;
}

void Enemy17::FightUpClose() {
    if (Random::OneIn(2)) return Strike();
    AimDash();
}

void Enemy17::Pounce() {
    if (Random::OneIn(2)) return AimDash();
    LeapAndSpin();
}

void Enemy17::ShowMotionOfEnemy() {
    hasBounced_ = false;
    Leaper::ShowMotionOfEnemy();
    RestartRoutine(CO_Bounce, CO_CheckBounce());
}

void Enemy17::BounceOffTheFloor() {
    hasBounced_ = true;
    PutOnTheFloor();
    JumpToTheTarget(Jump::AtTheHero);
    LookingTowardsVelocity();
    BeginMove(kSpin);
    ShowCustomEffect(0);
}

void Enemy17::AimDash() {
    dir_ = (Hero().Position() - Position()).Normalized();
    // Keeps the dash off the floor. It is not normalized again, so a level aim of (1, 0) becomes
    // (1, 0.2) and flies at about 51 instead of 50.
    dir_.y = std::max(dir_.y, kFlattestAim);
    BeginMove(kDash);
    ShowAttackZone(Zone::BoxCol, kDashWarning.x, kDashWarning.y, -Calc::FindAngleFromVelocity(TowardFacing(dir_)));
    WindUp(kWindUp, 0.01f);
}

void Enemy17::SpecialSpinAttack() {
    rb->SetVelocity(dir_ * (kDashSpeed + kDashSpeedPerStage * static_cast<float>(difficultyLevel)));
    RestartRoutine(CO_Bounce, CO_CheckBounce());
}

Routine Enemy17::CO_CheckBounce() {
    co_await NextStep;
    while (at->IsIn(kSpin) || at->IsIn(kDash)) {
        co_await NextStep;
        const Vec2 corner = Cam::instance->screenSize;
        const float offCentre = Position().x - Cam::X();
        // The product is positive only while he still moves outwards. At -30 with speed -50 he is
        // turned to +50, and the next step leaves him alone even if he is still past the edge.
        if (std::abs(offCentre) > corner.x - characterScale && offCentre * rb->Velocity().x > 0) {
            Rebound({-rb->Velocity().x, rb->Velocity().y});
            LookingTowardsVelocity();
        }
        if (Position().y > corner.y - 2 * characterScale && rb->Velocity().y > 0) {
            Rebound({rb->Velocity().x, -rb->Velocity().y});
        }
    }
}

void Enemy17::Rebound(Vec2 velocity) {
    rb->SetVelocity(velocity);
    // A hit after the rebound must push along the new course.
    SCRT_AttackInfo->force = velocity;
    Generator::SpawnObj(Kind::Hit, TF_CenterBone->Position());
    Audio::Play(Sfx::Rebound);
}

}  // namespace game
