#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/MechOrb_LightningBall.h"
#include "game/fighters/Player.h"
#include "game/fighters/ThrowingWeapon2.h"
#include "game/fighters/ThrowingWeapon3.h"
#include "game/fighters/WeaponAbility.h"
#include "game/screens/ChargingGageController.h"

namespace game {
namespace {

/// By weapon family. The hero skips the wind-up that an enemy plays slowly.
constexpr float attackStartTimeList[] = {0.15f, 0.07f, 0.07f, 0, 0.05f, 0.35f, 0.12f};

constexpr float kSwipeSpeed = 100;
// He lets go of his weapon a little into his punch.
constexpr float kThrowingPunchStart = 0.2f;
constexpr float kThrownShare = 0.4f;
constexpr float kCatchStart = 0.05f;

// The lightning-ball orb, when he has one, fires its fan with each of his swipes.
constexpr float kOrbShots = 5;

bool Throws(WeaponFamily family) {
    return family == WeaponFamily::Axe || family == WeaponFamily::Hammer;
}

}  // namespace

void Player::Attack() {
    if (attackingNow) return;
    attackingNow = true;
    ChargingGageController::instance->AddChargingGage();
    const Kolvarin::State blow = ChooseAttack();
    ShowAttackZone(Zone::BoxCol);
    at->Play(blow, attackStartTimeList[static_cast<int>(GetKindOfWeaponNumber())]);
}

void Player::SwipeAttack() {
    currentOnTheFloorFlag = false;
    ChargingGageController& gauge = *ChargingGageController::instance;
    if (Throws(GetKindOfWeaponNumber()) && gauge.isReady) {
        gauge.ImmediatelyReset();
        velocityForSwipeAttack = TouchEvent::instance->SwipeDirection();
        ShootThrowingWeapon(velocityForSwipeAttack);
        at->Play(Kolvarin::FrontPunchR, kThrowingPunchStart);
        Audio::Play(Sfx::Swipe);
    } else {
        BasicSwipeAttack();
    }
    attackingNow = true;
    if (SCRT_MechOrb_LightningBall->Object().ActiveSelf()) SCRT_MechOrb_LightningBall->ShootLightningBall(kOrbShots);
}

// The weapon leaves his hand for good: the hammer that comes back is another in the same likeness.
void Player::ShootThrowingWeapon(Vec2 direction) {
    if (!SCRT_WeaponAbility) return;
    const WeaponAbility& weapon = *SCRT_WeaponAbility;
    const WeaponFamily family = GetKindOfWeaponNumber();
    if (Throws(family)) {
        const bool axe = family == WeaponFamily::Axe;
        const float speed = axe ? ThrowingWeapon3::kSpeed : ThrowingWeapon2::kSpeed;
        Generator::SpawnObj(
            axe ? Kind::ThrowingWeapon3 : Kind::ThrowingWeapon2, TF_InHands[kNear]->Position(),
            {1, speed, direction.x, direction.y, grabingWeaponID, static_cast<float>(AttackPower()) * kThrownShare,
             weapon.kindOfSpecialEffect, weapon.chance, weapon.time},
            TF_InHands[kNear]);
    }
    EquipGetOrDrop(Equipping::RemoveImmediately);
    ChangeCharacterAnimType(WeaponFamily::BareHands);
}

void Player::GrabThrowingWeapon(int weaponID) {
    EquipGetOrDrop(Equipping::Drop);
    TakeWeapon(weaponID);
    at->Play(Kolvarin::Guard, kCatchStart);
    attackingNow = false;
    SCRT_WeaponAbility->WeaponChargingColor();
}

void Player::BasicSwipeAttack() {
    const Vec2 direction = TouchEvent::instance->SwipeDirection();
    velocityForSwipeAttack = direction * kSwipeSpeed;
    at->Play(Kolvarin::SwipeAttack, 0);
    FaceRight(direction.x >= 0);
    ShowAttackZone(Zone::CircleCol);
    Audio::Play(Sfx::Swipe);
}

}  // namespace game
