/*
 * Runs a caster who keeps away from the hero by teleporting and strikes with lightning. Motions
 * replaces the common loop with a slower one of its own. Damaged counts the blows in hitCount_,
 * Decide reads the count to choose between fleeing and casting, and Teleport clears it. The bolts
 * are made apart from the moves that announce them, in ShootGroundLightning and
 * ShootHandLightning.
 */
#include "game/enemies/styles/Mage.h"

#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/core/data/AnimClips.h"
#include "game/fighters/WeaponStats.h"

namespace game {
namespace {

constexpr float kEntranceSeconds = 1;
constexpr float kMageTick = 0.2f;
constexpr float kTooNear = 10;
constexpr float kLowestHover = 1;
constexpr float kFarthestFromCentre = 20;

constexpr Kolvarin::State kHandLightning = Kolvarin::SpecialMotionZero;
constexpr int kFirstAreaWithHandLightning = 3;
constexpr float kHandLightningRange = 20;
constexpr Vec2 kHandLightningWarning{25, 2};

// The ground bolt falls this far to the hero's left, whichever way the caster faces.
constexpr float kBoltBesideTheHero = 5;

/// How long the ground lightning warns before it strikes.
float CastMagicSpeed() {
    // This gives 0.7 seconds in area 3 and never less than 0.5, which is reached in area 5.
    return std::max(0.5f, 1 - 0.1f * static_cast<float>(AllAreasInfo::areaNumber));
}

}  // namespace

void Mage::ArmMage(int slot, int appearanceEntry, int firstStaff) {
    Arm(slot);
    TakeWeaponAndHelm(firstStaff, CountAppearance(appearanceEntry));
    at->SetClip(kHandLightning, AnimClips::instance->specialAttack[2]);
    // He arrives hovering, not from a jump.
    currentOnTheFloorFlag = false;
}

Routine Mage::Motions() {
    Teleport();
    co_await WaitForSeconds(kEntranceSeconds);
    while (IsAlive()) {
        co_await WaitForSeconds(kMageTick);
        // The stun is counted down by the same 0.2 seconds that the loop waits. Life is tested
        // again because he may have died during that wait.
        if (IsAlive() && !SitsOutStun(kMageTick)) Decide();
    }
}

void Mage::Decide() {
    // Tested before CheckAction, so that a panic is not held up by it.
    if (Panics(hitCount_)) return Teleport();
    if (CheckAction() || !Hero().IsAlive()) return;
    LookAtThePlayer();
    if (hitCount_ > 0 || DistanceToHero() < kTooNear || !IsVisible()) return Teleport();
    if (AllAreasInfo::areaNumber >= kFirstAreaWithHandLightning && PlayerInTheEnemyAttackZone(kHandLightningRange)) {
        return CastingFrontLightning();
    }
    CastFromAfar();
}

void Mage::Teleport() {
    // Without this, the old blows would send him off again at a later decision.
    hitCount_ = 0;
    BodyTrailSwtich(kDashTrail);
    HideAttackZone();
    at->Play(Kolvarin::Idle, 0);
    const Vec2 spot = TeleportSpot();
    // A spot level with a hero on the ground would be lower than he may hover.
    tf->SetPosition({spot.x, std::max(spot.y, kLowestHover)});
}

// Anywhere in view, or level with the hero on the side that has more room.
Vec2 Mage::TeleportSpot() {
    if (Random::OneIn(2)) {
        return {Cam::X() + Random::Float(-kFarthestFromCentre, kFarthestFromCentre),
                static_cast<float>(Random::Int(1, 16))};
    }
    const Vec2 hero = Hero().Position();
    const auto aside = static_cast<float>(Random::Int(10, 15));
    // With the camera at 0 and the hero at 8, an offset of 12 puts him at -4.
    return hero + Vec2{hero.x > Cam::X() ? -aside : aside, 0};
}

void Mage::Attack() {
    if (Hero().IsAlive()) at->Play(Kolvarin::WeaponAttackFirst, 0);
}

void Mage::CastingFrontLightning() {
    BeginMove(kHandLightning);
    ShowAttackZone(Zone::BoxCol, kHandLightningWarning.x, kHandLightningWarning.y);
    WindUp(handLightningWindUp_);
}

void Mage::ShootGroundLightning() {
    Generator::SpawnObj(Kind::Lightning1, {Hero().Position().x - kBoltBesideTheHero, 0},
                        {1, AttackPower(), Layers::EnemyAttacks, ZoneKind::Plain, CastMagicSpeed(), 0});
}

void Mage::ShootHandLightning() {
    Generator::SpawnObj(Kind::Lightning2, TF_InHands[kNear]->Position(),
                        {Facing() < 0 ? 180 : 0, AttackPower(), Layers::EnemyAttacks, ZoneKind::Plain, 0, 0});
}

void Mage::Damaged(const AttackInfo& attackInfo) {
    if (!IsAlive()) return;
    // Read at a later decision, where a single blow is enough to send him away once he is free to
    // act.
    ++hitCount_;
    TakeHitAsAreaBoss(attackInfo);
}

}  // namespace game
