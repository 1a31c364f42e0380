/*
 * Adds a fan of arrows and an answer to blows to the archer's way of fighting. ChooseShot
 * considers the fan first, while he rises above a nearby hero, and falls back on the plain shot.
 */
#include "game/enemies/styles/FanArcher.h"

#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr Kolvarin::State kFan = Kolvarin::SpecialMotionZero;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kNearby = 20;
constexpr float kSlowestClimb = 3;
// Not the bow's reach but a small ring about him, which hides nothing of the fight.
constexpr float kWarningShrink = -7;
constexpr float kSkippedPerStage = 0.01f;

}  // namespace

void FanArcher::ArmFanArcher(int slot, int firstBow, int tier) {
    Arm(slot);
    TakeWeaponAndHelm(firstBow, tier);
    // Needs the bow in his hand, because it keeps the clip of the current attack state.
    JumpWithTheBow();
    at->SetClip(kFan, AnimClips::instance->specialAttack[0]);
}

Routine FanArcher::Entrance() {
    if (!ChoosesToLeapIn()) co_return;
    AppearJump();
    co_await WaitForSeconds(kEntranceSeconds);
}

void FanArcher::ChooseShot() {
    const bool risesOverHero =
        !IsOnTheFloor() && Gap() < kNearby && Position().y > Hero().Position().y && rb->Velocity().y > kSlowestClimb;
    if (FansUnprovoked() && risesOverHero && Random::OneIn(2)) return AttackMultipleShoot();
    Archer::ChooseShot();
}

void FanArcher::JumpAndFan() {
    JumpAwayToTheTarget();
    AttackMultipleShoot();
}

void FanArcher::AttackMultipleShoot() {
    LookAtThePlayer();
    ShowAttackZone(Zone::CircleCol, kWarningShrink);
    // Starts further into the clip at later stages: at stage 10 the first tenth is skipped.
    BeginMove(kFan, kSkippedPerStage * static_cast<float>(difficultyLevel));
}

void FanArcher::Damaged(const AttackInfo& attackInfo) {
    if (!IsAlive()) return;
    TakeHitAsAreaBoss(attackInfo);
    if (!CanRetaliate()) return;
    // From a distance of 20 or more, Sidestep is not even asked.
    if (DistanceToHero() >= kNearby || !Sidestep()) Strike();
}

}  // namespace game
