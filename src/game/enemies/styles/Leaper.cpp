/*
 * Drives a boss who fights on foot and reaches the rest with a spinning leap. Decide sends him to
 * FightUpClose, to the floor decision or into a spin, and the spin itself is begun by
 * ShowMotionOfEnemy whichever way he left the ground. Derived styles change the choices through
 * the virtual methods.
 */
#include "game/enemies/styles/Leaper.h"

#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kFirstStageWithGiants = 5;
constexpr float kLargestScale = 1.2f;
constexpr float kSecondsToEntranceSpin = 0.3f;
constexpr float kLowestAirSpin = 4;

}  // namespace

void Leaper::ArmLeaper(int slot, int appearanceEntry, int firstWeaponID) {
    Arm(slot);
    TakeWeaponAndHelm(firstWeaponID, CountAppearance(appearanceEntry));
    at->SetClip(kSpin, AnimClips::instance->motionOfEnemy[0]);

    characterScale = difficultyLevel < kFirstStageWithGiants ? 1 : Random::Float(1, kLargestScale);
    FaceRight(SideOfHero() > 0);
    ChangeSizeHitBoxCollider(characterScale);
}

Routine Leaper::Entrance() {
    if (!ChoosesToLeapIn()) co_return;
    AppearJump();
    co_await WaitForSeconds(kSecondsToEntranceSpin);
    // He may have been killed during the wait.
    if (IsAlive()) ShowMotionOfEnemy();
    co_await WaitForSeconds(PauseAfterEntrance());
}

void Leaper::Decide() {
    const bool inReach = PlayerInTheEnemyAttackZone() && Hero().IsAlive();
    if (IsOnTheFloor()) return inReach && IsVisible() ? FightUpClose() : DecideOnTheFloor();
    if (inReach && Position().y > kLowestAirSpin) return ShowMotionOfEnemy();
    DecideInTheAir();
}

void Leaper::FightUpClose() {
    if (Random::OneIn(3)) return HopAndSpin();
    Strike();
}

void Leaper::DecideOnTheFloor() {
    if (!Hero().IsAlive()) return;
    // A low hero 6 beyond his reach is approached on foot; one 15 beyond it is leapt at only if
    // LeapsFromAfar agrees.
    if (HeroIsNearAndAbove() || (!HeroIsWithin(kLeapRange) && LeapsFromAfar())) return Pounce();
    Approach();
}

void Leaper::ShowMotionOfEnemy() {
    BeginMove(kSpin);
    ShowAttackZone(Zone::CircleCol);
    SlowMotionControl(kWindUp);
}

void Leaper::LeapAndSpin() {
    JumpToTheTarget(Jump::AtTheHero);
    ShowMotionOfEnemy();
}

void Leaper::HopAndSpin() {
    rb->SetVelocity({static_cast<float>(Random::Int(3, 8)) * SideOfHero(), static_cast<float>(Random::Int(15, 22))});
    ShowMotionOfEnemy();
}

bool Leaper::IsSpinningDownTo(float height) const {
    const float climb = rb->Velocity().y;
    // Looks one tick of 0.1 seconds ahead: at height 3, falling at 20, he will be at 1.
    return at->IsIn(kSpin) && climb < 0 && Position().y + climb * kTick < height;
}

void Leaper::DefenceAndAttack(int oneIn) {
    if (!Hero().IsAlive() || freezingTime > 0 || !Random::OneIn(oneIn)) return;
    // With the hero in reach he strikes two times in three and leaps the third; out of reach he
    // leaps.
    if (PlayerInTheEnemyAttackZone() && !Random::OneIn(3)) return Strike();
    LeapAndSpin();
    LookAtThePlayer();
}

}  // namespace game
