/*
 * Takes an enemy from a blow to an empty slot. Damaged removes hit points and, if they run out,
 * starts a death routine. That routine disarms him, adds the score, lets him collapse and ends in
 * IE_DeActive, which clears his place in the enemy list. IE_Die_01 takes its points from the
 * caller, while IE_Die_10 pays a fixed rate and drops rewards.
 */
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/QuestManager.h"
#include "game/core/Saved.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/core/data/Sprites.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/WeaponAbility.h"
#include "game/screens/ComboText.h"

namespace game {
namespace {

constexpr float kCorpseSeconds = 3;
constexpr Vec2 kOutOfSight{0, 9999};
// Times the number of the area.
constexpr int kPointsForCommon = 100;
constexpr int kPointsForStrong = 1000;
// Against the number of areas by which the player has outgrown this one.
constexpr int kGemOdds = 7;

}  // namespace

void TypeOfEnemy::Damaged(const AttackInfo& attackInfo) {
    // Blows on a dying enemy are ignored, so one death is scored and reported once.
    if (!IsAlive()) return;
    SlowMotionControl(0);
    HideAttackZone();
    // A flag left set by the broken attack would keep WatchTheFloor from playing the jumping clip.
    attackingNow = false;
    LoseHitPoints(static_cast<float>(attackInfo.power));
    ShowHit(attackInfo, TF_CenterBone->Position());
    FaceRight(SideOfHero() > 0);

    at->Play(Kolvarin::Damaged, 0);
    if (IsAlive()) return rb->SetVelocity({});
    StartRoutine(IE_Die_01(attackInfo.force, Loot::NoPickup, kPointsForCommon));
    ReportKill(attackInfo);
}

void TypeOfEnemy::ReportKill(const AttackInfo& attackInfo) const {
    QuestManager::FindTheQuest(tf->name, GetKindOfWeaponNumber(), attackInfo);
}

void TypeOfEnemy::LoseHitPoints(float amount) {
    // Keeps the value from before this blow, and the record must follow hp because it holds its
    // own copy.
    lastHP = hp;
    hp -= amount;
    Record().hp = hp;
}

void TypeOfEnemy::ShowHit(const AttackInfo& attackInfo, Vec2 point) {
    ShowLightHit(attackInfo, point);
    GM::SlowMotionForHit(attackInfo.power);
}

void TypeOfEnemy::ShowLightHit(const AttackInfo& attackInfo, Vec2 point) {
    Generator::SpawnObj(Kind::Hit, point);
    Cam::Shake(0.1f, 0.3f);
    Audio::PlayWeaponSFX(attackInfo.kindOfWeapon);
}

void TypeOfEnemy::ShowBlock(const AttackInfo& attackInfo) {
    LookAtThePlayer();
    at->Play(Kolvarin::Guard, 0);
    // The flash and the sparks share one scattered point.
    const Vec2 point = TF_InHands[kFar]->Position() + Vec2{Random::Float(-2, 2), Random::Float(-0.5f, 3)};
    Generator::SpawnObj(Kind::GuardFlash, point);
    Generator::SpawnObj(Kind::GuardSparks, point);
    GM::SlowMotionForHit(attackInfo.power, 0.5f);
}

Routine TypeOfEnemy::IE_Die_01(Vec2 forceVel, Loot loot, int points) {
    BodyTrailSwtich(0);
    co_await IE_Disarm(loot);
    // A common kill worth 100 gives 300 in area 3.
    ComboText::AddScore(AllAreasInfo::areaNumber * points);
    Audio::PlayOneOf(Sfx::GruntLow, Sfx::GruntWinded);
    co_await WaitForSeconds(kDeathStep);

    Collapse(forceVel);
    // A grenade still in hand is let go without lift, so it drops with its fuse set.
    if (HoldsGrenade()) Throwing(true);
    co_await IE_DeActive();
}

Routine TypeOfEnemy::IE_Die_10(Vec2 forceVel, Loot loot) {
    attackingNow = false;
    co_await IE_Disarm(loot);
    ComboText::AddScore(AllAreasInfo::areaNumber * kPointsForStrong);
    DropRewards();
    Audio::PlayOneOf(Sfx::DeathCryBellow, Sfx::DeathCryWail);
    co_await WaitForSeconds(kDeathStep);

    FaceRight(SideOfHero() > 0);
    Collapse(forceVel);
    co_await IE_DeActive();
}

Routine TypeOfEnemy::IE_Disarm(Loot loot) {
    // Both go off before the first wait, so he neither strikes nor is struck while the routine
    // runs on.
    COL_AttackZone->Object().SetActive(false);
    COL_HitBox->SetEnabled(false);
    co_await WaitForSeconds(kDeathStep);

    // Starts the clip at its end, which holds the last pose.
    at->Play(Kolvarin::Damaged, 1);
    // Must come before the drop, while the pointer still leads to the weapon. It is null for an
    // unarmed enemy.
    if (SCRT_WeaponAbility && loot == Loot::NoPickup) SCRT_WeaponAbility->pickup = WeaponAbility::Pickup::NoPickup;
    EquipGetOrDrop(loot == Loot::Removed ? Equipping::RemoveImmediately : Equipping::Drop);
    AttackZoneColOff();
}

void TypeOfEnemy::DropRewards() {
    const int outgrownBy = Saved::currentUnlockedAreaNumber.Get() - AllAreasInfo::areaNumber;
    // Gems grow rarer as the player outgrows the area: from -7 to 0 nearly every draw is negative,
    // from -7 to 7 only about half are.
    if (Random::Int(-kGemOdds, outgrownBy) < 0) Generator::SpawnObj(Kind::Gem, Position());
    // Beads wait until a cloak number has been saved.
    if (!Saved::currentUnlockedCloakNumber.IsSet()) return;
    const int beadKinds = static_cast<int>(Sprites::instance->beadItemList.size());
    Generator::SpawnObj(Kind::BeadItem, Position(), {Random::Int(0, beadKinds)});
}

Routine TypeOfEnemy::IE_DeActive() {
    BodyTrailSwtich(0);
    co_await WaitForSeconds(kCorpseSeconds);
    tf->SetPosition(kOutOfSight);
    // Set by hand, because he goes inactive in this same step and cannot count on RefreshPosition
    // to update the record.
    Record().pos = kOutOfSight;
    AllObjectsInfo::SCRT_EnemyList[Slot()] = nullptr;
    Object().SetActive(false);
}

}  // namespace game
