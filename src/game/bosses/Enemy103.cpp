/*
 * Runs a spear fighter who strikes up close and throws his spear from the air. Decide branches on
 * floor, reach and whether HoldsSpear is true. ShootThrowingSpear lets the spear go through
 * ReleaseSpear, which leaves him bare-handed until GrabThrowingSpear arms him again. The floor
 * moves share sameAttackCount_, which keeps hops, leaps and blows in turn.
 */
#include "game/bosses/Enemy103.h"

#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

constexpr int kSpear = 3;
constexpr float kSlowestSpear = 32;
constexpr float kThrowWindUp = 0.4f;

}  // namespace

void Enemy103::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    TakeSpear();

    const int helms = Saved::currentUnlockedHelmNumber.Get();
    // At level 10 with 4 helms this is 32 + 10 + 8 = 50.
    spearSpeed_ = kSlowestSpear + Level() + 2 * static_cast<float>(helms);
    SR_Helm->sprite = Clamped(Sprites::instance->helmSpriteList, helms + 1);
    WearCloakFor(helms);
}

std::string_view Enemy103::OpeningLine() const {
    return Random::Pick(VariousInfo::helmBossSpeechList);
}

void Enemy103::TakeSpear() {
    // Runs on arming and again at each catch, because ReleaseSpear takes away both the weapon and
    // its animation type.
    TakeWeapon(kSpear);
    SCRT_WeaponAbility->sr->sprite = Sprites::instance->weaponThrowingSpearList[Sprites::Spear::Flying];
    TakeOwnClips();
}

void Enemy103::Decide() {
    const bool inReach = PlayerInTheEnemyAttackZone();
    if (IsOnTheFloor()) return inReach && IsVisible() ? HopOrStrike() : DecideOnTheFloor();
    if (inReach && Position().y > kLowestAirAttack) return HoldsSpear() ? WindUpThrow() : Strike();

    // Out of reach he winds up a throw only from these states, so another motion is not cut off by
    // it.
    const bool balanced = at->IsIn(Kolvarin::Guard) || at->IsIn(Kolvarin::Jumping) || at->IsIn(Kolvarin::JumpingLoop);
    HoldsSpear() && balanced ? WindUpThrow() : DecideInTheAir();
}

void Enemy103::HopOrStrike() {
    // A blow sets the count to 2, so a hop must follow and lowers it to 1. At 1 or 0 he hops again
    // two times in three if he has the spear; below 0 he strikes.
    if (sameAttackCount_ > 1 || (!Random::OneIn(3) && HoldsSpear() && sameAttackCount_ >= 0)) {
        const int ahead = Random::Int(3, 8);
        HopTowardTheHero(ahead, Random::Int(25, 31));
        --sameAttackCount_;
    } else {
        Strike();
        sameAttackCount_ = 2;
    }
}

void Enemy103::DecideOnTheFloor() {
    if (HasReasonToLeap(sameAttackCount_ >= -1)) {
        JumpToThePlayer();
        --sameAttackCount_;
    } else if (at->IsIn(Kolvarin::Idle)) {
        StartRunning();
        if (Random::OneIn(3)) sameAttackCount_ = 0;
    }
}

void Enemy103::WindUpThrow() {
    StartMove(Kolvarin::SpecialMotionZero);
    SlowMotionControl(kThrowWindUp);
}

void Enemy103::ShootThrowingSpear() {
    // A second call during the flight does nothing, so there is one spear at a time.
    if (!HoldsSpear()) return;
    LookAtThePlayer();
    const Vec2 aim = Hero().TF_Head->Position() + Vec2{0, static_cast<float>(Random::Int(0, 4))};
    // The power is read for the call before ReleaseSpear removes the weapon.
    ReleaseSpear(aim - TF_InHands[kNear]->Position(), SCRT_WeaponAbility->attackPower);
}

void Enemy103::ReleaseSpear(Vec2 direction, int power) {
    EquipGetOrDrop(Equipping::RemoveImmediately);
    ChangeCharacterAnimType(WeaponFamily::BareHands);
    // Only the direction counts: {3, 4} becomes {0.6, 0.8}, and the speed is passed on its own.
    const Vec2 heading = direction.Normalized();
    Generator::SpawnObj(Kind::ThrowingWeapon, TF_InHands[kNear]->Position(), {spearSpeed_, power, heading.x, heading.y},
                        TF_InHands[kNear]);
}

void Enemy103::GrabThrowingSpear() {
    TakeSpear();
    // Guard is among the states from which Decide allows a throw, so a catch in the air can lead
    // to the next one.
    at->Play(Kolvarin::Guard, 0.05f);
    attackingNow = false;
}

// The spear flies from his hand, harmless.
Routine Enemy103::IE_Die(Vec2 forceVel) {
    // A spear already in flight is not released a second time. This is no coroutine itself, so the
    // release happens at the call, before the routine of the death is handed back.
    if (HoldsSpear()) {
        ReleaseSpear({static_cast<float>(Random::Int(-10, 10)), static_cast<float>(Random::Int(10, 20))}, 0);
    }
    return IE_Die_100(forceVel);
}

}  // namespace game
