/*
 * Resolves one hit on the player. Damaged() first turns hits away by defenseType or by the opening
 * lesson, then scales the power with Severity(), tries the armour in defenceHpList, and hands what
 * was not absorbed to LoseHitPoints(). A hit that lands sets defenseType to BrokenArmor, which
 * refuses further hits until IE_BrokenArmorTimer() restores Normal. If the player is no longer
 * alive afterwards, IE_Die() takes over.
 */
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/core/QuestManager.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/fighters/Player.h"
#include "game/fighters/rig/Figure.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/HowToControl.h"

namespace game {
namespace {

constexpr float kInvincibleSeconds = 0.5f;
constexpr float kLowHealth = 0.3f;
constexpr int kScoreThatEndsTheLesson = 1800;

enum ArmourPiece { kHelm, kBracers, kBoots, kPieceCount };

// A boss fight has no stages, and must not inherit the one that the title's demonstration had reached.
float Severity() {
    // Stage 4 of area 2 gives 4 * 0.5 + 2 = 4, so an attack of power 10 arrives as 40; on the
    // hidden stage the first term is fixed at 0.5.
    const int stage = GM::OnHiddenStage() ? 1 : LevelController::instance->level;
    return static_cast<float>(stage) * 0.5f + static_cast<float>(AllAreasInfo::areaNumber);
}

// At the very start a hit teaches instead of hurting.
bool IsLearningToAvoid() {
    return !GM::OnHiddenStage() && AllAreasInfo::areaNumber == 1 && GM::instance->score < kScoreThatEndsTheLesson &&
           !TouchEvent::IsDemo();
}

}  // namespace

void Player::Damaged(const AttackInfo& attackInfo) {
    // Counted before the tests, so hits that a shield, the lesson or death turns away are
    // included.
    ++hitsTaken;
    if (!IsAlive()) return;
    rb->SetMaterial(kNormalGrip);
    if (defenseType == Defense::LightningShield) return HitShield(attackInfo);
    if (defenseType == Defense::BrokenShield || defenseType == Defense::BrokenArmor) return;
    // Cleared after the shield tests, so a shielded hit does not interrupt an attack.
    // CheckTheWall() reads this flag too: once it is false, the knocked-back player can rebound
    // from the walls.
    attackingNow = false;
    if (IsLearningToAvoid()) return GM::instance->SCRT_HowToControl->ShowHowToAvoid();

    Generator::SpawnObj(Kind::Hit, TF_CenterBone->Position());
    const float attackPower = Severity() * static_cast<float>(attackInfo.power);
    const bool absorbed = Calc::DemageWithTheCharacter(defenceHpList, attackPower, Random::Int(0, kPieceCount));
    // Has to follow the absorbing step, because it looks in defenceHpList for pieces marked as
    // just broken.
    ShedBrokenArmour(attackInfo.force);
    if (absorbed) {
        Generator::SpawnObj(Kind::ArmourHit, TF_CenterBone->Position());
    } else {
        // Must be decided before defenseType changes below. Under JustNoDamage the loss is 0, yet
        // the knockback, animation and sound still play.
        LoseHitPoints(defenseType == Defense::Normal ? attackPower : 0);
    }
    DamageEffect(attackInfo);
    // A winner stays safe, however much of the boss's fire is still on its way.
    if (defenseType != Defense::JustNoDamage) {
        defenseType = Defense::BrokenArmor;
        RestartRoutine(CO_BrokenArmorTimer, IE_BrokenArmorTimer(kInvincibleSeconds));
    }
    at->Play(Kolvarin::Damaged, 0);
    Audio::PlayWeaponSFX(attackInfo.kindOfWeapon);

    if (!IsAlive()) {
        StartRoutine(IE_Die(attackInfo.force));
        QuestManager::FindTheQuest("Player", GetKindOfWeaponNumber(), attackInfo);
    }
    if (hp / maxHP < kLowHealth) GM::instance->GO_BloodScreen->SetActive(true);
}

void Player::HitShield(const AttackInfo& attackInfo) {
    // No timer starts here, and IE_BrokenArmorTimer() leaves this state alone, so Damaged()
    // refuses hits until something else changes defenseType.
    defenseType = Defense::BrokenShield;
    DamageEffect(attackInfo);
}

void Player::ShedBrokenArmour(Vec2 force) {
    const auto shed = [&](ArmourPiece piece, WornPiece& worn, int id, std::span<Transform* const> places) {
        if (defenceHpList[piece] != Calc::kJustBroken) return;
        worn.sprite = nullptr;
        for (const Transform* place : places) {
            Generator::SpawnObj(Kind::BrokenEquip, place->Position(),
                                {piece, id, tf->LocalScale().x, force.x, force.y});
        }
    };
    shed(kHelm, *SR_Helm, Saved::selectedHelmID.Get(), {&TF_Head, 1});
    shed(kBracers, *SR_Bracers, Saved::selectedBracersID.Get(), TF_InHands);
    shed(kBoots, *SR_Boots, Saved::selectedBootsID.Get(), TF_Boots);
}

void Player::LoseHitPoints(float amount) {
    lastHP = hp;
    hp -= amount;
    // With 5 points left, a loss of 40 gives -35, which an immortal player has raised to 1.
    if (immortal) hp = std::max(hp, 1.f);
    if (!TouchEvent::IsDemo()) HPcontrollerForPlayer::instance->ShowHP(lastHP, hp, maxHP);
}

void Player::DamageEffect(const AttackInfo& attackInfo) {
    // Replaces the velocity instead of adding to it, so the knockback is the same however the
    // player was moving: a force of (3, 4) gives (6, 8).
    rb->SetVelocity(attackInfo.force * 2);
    Cam::Shake(0.1f, 0.8f);
    GM::SlowMotionForHit(attackInfo.power);
}

// It ends only the state that it began: a shield may have been picked up meanwhile.
Routine Player::IE_BrokenArmorTimer(float seconds) {
    co_await WaitForSeconds(seconds);
    if (defenseType == Defense::BrokenArmor) defenseType = Defense::Normal;
}

}  // namespace game
