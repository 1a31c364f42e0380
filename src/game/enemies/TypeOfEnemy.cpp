/*
 * Arms an enemy and supplies the common moves that the styles build on. Arm sets up his body and
 * hit points, then starts three routines that run side by side: Motions decides, RefreshPosition
 * keeps his record current and IE_Update watches the floor. Attacks set attackingNow, and
 * justStartedMove holds off one floor check, so that a change of footing does not spoil their
 * clips. Jumps and the attack range test measure from the position in the record.
 */
#include "game/enemies/TypeOfEnemy.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Impacts.h"
#include "game/core/LevelController.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/core/data/Sprites.h"
#include "game/enemies/CrowdTone.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

// The other factor of an enemy's toughness, named as the tuning field of the enemies is.
constexpr float addEnemyHpMultiplyForAreaLevel = 0.12f;  // NOLINT(readability-identifier-naming)
constexpr float kHitBoxHeight = 4;
constexpr float kFarthestOutOfView = 5;
constexpr float kHomingSpeed = 50;

constexpr float kGrenadeSpeedPerDistance = 0.35f;
constexpr float kGrenadeLift = 20;
constexpr float kGrenadeFuse = 3.5f;
constexpr int kGrenadePower = 500;

}  // namespace

void TypeOfEnemy::Arm(int slot, float addBasicHpMultiply) {
    // The slot comes first, since SetEnemy picks the colour by it. The routines come last, as two
    // of them loop on IsAlive and need the new hit points.
    arrayNumForAllObjectsInfo_ = slot;
    SetEnemy(addBasicHpMultiply);
    StartRoutine(Motions());
    StartRoutine(RefreshPosition());
    StartRoutine(IE_Update());
}

void TypeOfEnemy::SetEnemy(float addBasicHpMultiply) {
    ResetBody();
    SR_BodyParts->color = CrowdTone(characterColor, arrayNumForAllObjectsInfo_);
    col->SetEnabled(true);
    COL_AttackZone->Object().SetActive(true);
    SCRT_OnTheFloorSensor->onTheFloorFlag = false;

    // Always from the template's value: a copy is armed many times.
    if (orgMaxHP_ == 0) orgMaxHP_ = maxHP;
    // Hidden stages count their own level and, below, give no share for the area.
    difficultyLevel =
        GM::OnHiddenStage() ? HiddenLevelController::instance->hiddenLevel : LevelController::instance->level;
    const float areaShare =
        GM::OnHiddenStage() ? 0 : enemyHpMultiplyForArea * static_cast<float>(AllAreasInfo::areaNumber);
    const float levelFactor = 1 + addEnemyHpMultiplyForAreaLevel * static_cast<float>(difficultyLevel);
    // A template value of 100 at level 5, with an area share of 0.5 and a basic factor of 1, gives
    // 100 * 1.6 * 1.5 = 240.
    maxHP = lastHP = hp = orgMaxHP_ * levelFactor * (areaShare + addBasicHpMultiply);

    // Replaces the record whole, so fields not named here return to their defaults.
    Record() = {.objName = tf->name, .pos = Position() + kChest, .hp = hp, .hitSize = hitSize};
    tf->SetPosition(Record().pos);
}

Routine TypeOfEnemy::RefreshPosition() {
    while (true) {
        Record().pos = Position() + kChest;
        co_await NextStep;
    }
}

void TypeOfEnemy::TakeWeapon(int weaponID) {
    grabingWeaponID = weaponID;
    EquipGetOrDrop(Equipping::Weapon, weaponID);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
}

void TypeOfEnemy::ChangeSizeHitBoxCollider(float size) {
    Record().hitSize = hitSize = size;
    // The box is 2 wider than the size: a size of 3 gives 5 by 4.
    COL_HitBox->size = {size + 2, kHitBoxHeight};
}

void TypeOfEnemy::Attack() {
    attackingNow = true;
    const Kolvarin::State blow = ChooseAttack();
    ShowAttackZone(Zone::BoxCol);
    at->Play(blow, 0);
    SlowMotionControl(kWindUp);
}

void TypeOfEnemy::LookAtThePlayer() {
    // With the hero dead he keeps the way he faces.
    if (Hero().IsAlive()) FaceRight(SideOfHero() > 0);
}

void TypeOfEnemy::LookingTowardsVelocity() {
    // No sideways speed counts as facing right.
    FaceRight(rb->Velocity().x >= 0);
}

bool TypeOfEnemy::PlayerInTheEnemyAttackZone(float marginWidth) const {
    const Vec2 gap = Hero().Position() - Record().pos;
    // With a range of 6, no margin and a hero of size 2, a gap of 7.9 is within reach and 8 is
    // not. The margin widens only the sideways test.
    return std::abs(gap.x) < attackRange.x + marginWidth + Hero().hitSize &&
           std::abs(gap.y) < attackRange.y + Hero().hitSize + 1;
}

void TypeOfEnemy::JumpToTheTarget(Jump kind) {
    // His velocity stays as it was when there is no one to jump at.
    if (!Hero().IsAlive()) return;
    const Vec2 toHero = Hero().Position() - Record().pos;
    switch (kind) {
        case Jump::AtTheHero:
            // For a hero 10 to the right and level with him, this gives 10 to 12 sideways and 18
            // to 25.5 upwards.
            return rb->SetVelocity({Random::Float(1, 1.2f) * toHero.x, toHero.y + Random::Float(1.2f, 1.7f) * 15});
        case Jump::StraightUp: return rb->SetVelocity({0, Random::Float(1, 1.5f) * 13 + toHero.y * 1.2f});
        case Jump::Away: return rb->SetVelocity({Random::Float(1.3f, 1.7f) * -toHero.x, Random::Float(1, 1.5f) * 20});
    }
}

void TypeOfEnemy::AppearJump() {
    // The hero is not tested for being alive here, so the entrance goes ahead either way.
    const float toHero = Hero().Position().x - Record().pos.x;
    rb->SetVelocity({Random::Float(0.5f, 1) * toHero, static_cast<float>(Random::Int(20, 25))});
}

void TypeOfEnemy::MoveToNearScreenBorderLine() {
    const float room = Cam::instance->screenSize.x + kFarthestOutOfView;
    // With a screen size of 40 and the camera at 100, he is held between 55 and 145.
    tf->SetPosition({std::clamp(Position().x, Cam::X() - room, Cam::X() + room), Position().y});
}

void TypeOfEnemy::ShootHomingShot(Vec2 from, float angle, float turnRate) {
    const Vec2 direction = TowardFacing(Calc::AngleToVelocity(angle));
    Generator::SpawnObj(Kind::HommingMagic3, from, {AttackPower(), direction.x, direction.y, kHomingSpeed, turnRate},
                        Hero().tf);
}

bool TypeOfEnemy::HoldsGrenade() const {
    return SR_InHand->sprite == Sprites::instance->singleSpriteList[Sprites::Single::Grenade];
}

void TypeOfEnemy::Throwing(bool justDroping) {
    // The sprite is what HoldsGrenade tests, so clearing it keeps the same grenade from being
    // thrown again at his death.
    SR_InHand->sprite = nullptr;
    // A hero 20 away gives 7 sideways, for a throw and a drop alike.
    const Vec2 velocity{(Hero().Position().x - Position().x) * kGrenadeSpeedPerDistance,
                        justDroping ? 0 : kGrenadeLift};
    Generator::SpawnObj(Kind::Grenade, TF_InHands[kNear]->Position(),
                        {velocity.x, velocity.y, kGrenadeFuse, kGrenadePower});
    Audio::Play(Sfx::GrenadeToss);
}

Routine TypeOfEnemy::IE_Update() {
    co_await NextStep;
    while (IsAlive()) {
        // The exchange clears the mark as it reads it, so a new move is spared one check and no
        // more.
        if (!std::exchange(justStartedMove, false)) WatchTheFloor();
        co_await NextStep;
    }
}

void TypeOfEnemy::WatchTheFloor() {
    // Acts only when his footing changes, so Land runs once per touchdown.
    if (IsOnTheFloor() == currentOnTheFloorFlag) return;
    currentOnTheFloorFlag = IsOnTheFloor();
    if (currentOnTheFloorFlag) return Land();
    // An attack that leaves the floor keeps its own clip.
    if (!attackingNow) at->Play(Kolvarin::Jumping, 0);
}

void TypeOfEnemy::Land() {
    // An archer in mid-shot skips the landing pose and keeps his vertical speed, but the impact
    // below still happens.
    if (!IgnoresLanding()) {
        PutOnTheFloor();
        rb->SetVelocityY(0);
        at->Play(Kolvarin::Landing, 0);
    }
    Impacts::Landing(Position().x);
}

// An archer keeps his aim.
bool TypeOfEnemy::IgnoresLanding() const {
    return GetKindOfWeaponNumber() == WeaponFamily::Bow &&
           (at->IsIn(Kolvarin::WeaponAttackFirst) || at->IsIn(Kolvarin::WeaponAttackSecond));
}

}  // namespace game
