#include "game/attacks/Arrow1.h"
#include "game/attacks/LightningBall.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/Pool.h"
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
constexpr float kSpearSpinSpeed = 150;
// He lets go of his weapon a little into his punch.
constexpr float kThrowingPunchStart = 0.2f;
constexpr float kThrownShare = 0.4f;
constexpr float kCatchStart = 0.05f;

constexpr Vec2 kFromHisChest{0, 2};
constexpr float kArrowSpeed = 60;
constexpr float kTrapToss = 20;
constexpr float kTrapStun = 1;
constexpr float kBallSpeed = 8;
constexpr int kOneBallShare = 3;
constexpr int kEightBallShare = 2;
constexpr std::array<Vec2, 8> kEightBalls{{{8, 0}, {-8, 0}, {0, 8}, {0, -8}, {6, 6}, {-6, 6}, {-6, -6}, {6, -6}}};
constexpr float kSwordBallLead = 0.018f;
constexpr float kSwordBallSpeed = 30;
constexpr float kSwordBallStunChance = 100;
constexpr float kSwordBallStunSeconds = 1;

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
    const WeaponFamily family = GetKindOfWeaponNumber();
    if (family == WeaponFamily::Bow || family == WeaponFamily::Staff) {
        if (attackingNow) return;
        family == WeaponFamily::Bow ? BowSwipe() : StaffSwipe();
    } else {
        MeleeSwipe(family);
    }
    if (SCRT_MechOrb_LightningBall->Object().ActiveSelf()) SCRT_MechOrb_LightningBall->ShootLightningBall(kOrbShots);
}

void Player::MeleeSwipe(WeaponFamily family) {
    currentOnTheFloorFlag = false;
    ChargingGageController& gauge = *ChargingGageController::instance;
    const Vec2 direction = TouchEvent::instance->SwipeDirection();
    if (!gauge.isReady || family == WeaponFamily::BareHands) {
        SwipeAlong(direction, kSwipeSpeed, Kolvarin::SwipeAttack);
    } else if (Throws(family)) {
        gauge.ImmediatelyReset();
        velocityForSwipeAttack = direction;
        ShootThrowingWeapon(direction);
        at->Play(Kolvarin::FrontPunchR, kThrowingPunchStart);
        Audio::Play(Sfx::Swipe);
    } else {
        // The sword dashes along the swipe with his usual grip; the spear spins, sliding freely off every edge.
        const bool spear = family == WeaponFamily::Spear;
        if (spear) gauge.Reset();
        rb->SetMaterial(spear ? kNoGrip : kNormalGrip);
        SwipeAlong(direction, spear ? kSpearSpinSpeed : kSwipeSpeed, Kolvarin::SpecialMotionZero);
    }
    attackingNow = true;
}

// Charged, a volley of arrows; else a trap, while none lies on the field. Neither makes a swipe's sound.
void Player::BowSwipe() {
    ChargingGageController& gauge = *ChargingGageController::instance;
    const Vec2 direction = TouchEvent::instance->SwipeDirection();
    if (gauge.isReady) {
        velocityForSwipeAttack = direction;
        FaceRight(direction.x >= 0);
        attackingNow = true;
        gauge.Reset();
        at->Play(Kolvarin::SpecialMotionZero, 0);
        return;
    }
    if (Pool::instance->CopiesOf(Kind::ShockStunTrap).front().object->ActiveSelf()) return;
    at->Play(Kolvarin::Throwing, 0);
    attackingNow = true;
}

void Player::StaffSwipe() {
    at->Play(Kolvarin::Throwing, 0);
    Audio::Play(Sfx::StaffSwell);
    attackingNow = true;
}

// He flies along the swipe, facing its way, with the circle zone round him.
void Player::SwipeAlong(Vec2 direction, float speed, Kolvarin::State blow) {
    velocityForSwipeAttack = direction * speed;
    at->Play(blow, 0);
    FaceRight(direction.x >= 0);
    ShowAttackZone(Zone::CircleCol);
    Audio::Play(Sfx::Swipe);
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

// The end of the sword's charged dash: a ball of lightning flies on along it.
void Player::ShootEnergyBallForChargingAttack() {
    ChargingGageController::instance->ImmediatelyReset();
    const Vec2 lead = velocityForSwipeAttack * kSwordBallLead;
    const Vec2 velocity = lead * kSwordBallSpeed;
    Generator::SpawnObj(Kind::LightningBall, TF_CenterBone->Position() + lead,
                        {Layers::HeroAttacks, 2 * AttackPower(), velocity.x, velocity.y, kSwordBallStunChance,
                         kSwordBallStunSeconds, LightningBall::kPassThrough});
    at->Play(Kolvarin::Dash, 0);
    Audio::Play(Sfx::Launch);
    if (SCRT_WeaponAbility) SCRT_WeaponAbility->WeaponChargingColor();
}

// Only the bow's trap and the staff's balls are thrown by him; his throw clip carries kind 1.
void Player::Throwing(int kind, bool /*onlyDropping*/) {
    if (kind != 1) return;
    const WeaponFamily family = Calc::KindOfWeapon(grabingWeaponID);
    const Vec2 direction = TouchEvent::instance->SwipeDirection();
    const Vec2 here = Position() + kFromHisChest;
    if (family == WeaponFamily::Bow) {
        Generator::SpawnObj(Kind::ShockStunTrap, {Position().x - tf->LocalScale().x, here.y},
                            {direction.x * kTrapToss, direction.y * kTrapToss, 0, kTrapStun});
    } else if (family == WeaponFamily::Staff) {
        ChargingGageController& gauge = *ChargingGageController::instance;
        const auto cast = [&](Vec2 velocity, int share) {
            Generator::SpawnObj(Kind::EnergeBall, here + velocity, {velocity.x, velocity.y, AttackPower() / share});
        };
        if (!gauge.isReady) return cast(direction * kBallSpeed, kOneBallShare);
        gauge.Reset();
        for (const Vec2 velocity : kEightBalls) cast(velocity, kEightBallShare);
    }
}

void Player::ShootArrow1(int angle) {
    const WeaponFamily family = Calc::KindOfWeapon(grabingWeaponID);
    if (family == WeaponFamily::Staff) {
        const WeaponAbility* weapon = SCRT_WeaponAbility;
        // The bolt falls on the enemy he attacks.
        const float targetX = AllObjectsInfo::enemy[TouchEvent::instance->currentEnemyNumber].pos.x;
        Generator::SpawnObj(
            Kind::Lightning1, {targetX, 0},
            {-1, AttackPower(), Layers::HeroAttacks, weapon ? weapon->kindOfSpecialEffect : ZoneKind::Plain,
             weapon ? weapon->chance : 0, weapon ? weapon->time : 0});
    } else if (family == WeaponFamily::Bow) {
        ShootAnArrow(angle, SCRT_WeaponAbility ? static_cast<int>(SCRT_WeaponAbility->kindOfSpecialEffect) : 0);
    }
}

// Black arrows that pierce, with lightning when the bow has it.
void Player::ShootBowRapidShot(int angle) {
    const bool lightning = SCRT_WeaponAbility && SCRT_WeaponAbility->kindOfSpecialEffect == ZoneKind::Lightning;
    ShootAnArrow(angle, lightning ? Arrow1::kPiercingLightning : Arrow1::kPiercing);
}

// The angle is from straight ahead, whichever way he faces.
void Player::ShootAnArrow(int angle, int zoneKind) {
    const WeaponAbility* weapon = SCRT_WeaponAbility;
    const Vec2 velocity = TowardFacing(Calc::AngleToVelocity(static_cast<float>(angle))) * kArrowSpeed;
    Generator::SpawnObj(Kind::Arrow1, Position() + kFromHisChest,
                        {Layers::HeroAttacks, AttackPower(), velocity.x, velocity.y, zoneKind,
                         weapon ? weapon->chance : 0, weapon ? weapon->time : 0});
    Audio::Play(Sfx::Bow);
}

}  // namespace game
