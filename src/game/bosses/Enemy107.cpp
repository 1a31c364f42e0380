#include "game/bosses/Enemy107.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/WeaponAbility.h"

namespace game {
namespace {

constexpr int kGunnerBody = 16;
constexpr int kRifleSmash = 8;
/// A hammer's template, whose range suits the rifle's butt.
constexpr int kRifleTemplate = 4;
constexpr int kRiflePower = 80;
/// Along the rifle from his grip, and the slab that it lies on once dropped.
constexpr Vec2 kMuzzle{4.35f, 0.33f};
constexpr Vec2 kRifleSlab{5.2f, 0.3f};
constexpr float kRifleSlabCentre = 1.5f;
constexpr float kRifleFlicker = 0.1f;

constexpr float kSlowestPulse = 25;
constexpr int kSecondBlowFromLevel = 5;
constexpr int kBackJumpFromLevel = 3;
constexpr int kCloseHitsBeforeBackJump = 2;
constexpr float kCloseToHim = 12;
constexpr float kTooHighForBackJump = 8;
constexpr float kHighestLeap = 30;

// The angles of his clips' shots.
constexpr int kAhead = 0;
constexpr int kDown = -90;
constexpr int kRising = 30;
constexpr int kDipping = -30;
constexpr int kLevel = 360;
/// Of a ball, above or below the line of his sight.
constexpr float kBallTilt = 20;

constexpr float kPulseRecoil = 0.2f;
constexpr float kBallRecoil = 0.1f;
constexpr float kLiftOfADownwardShot = 20;
constexpr float kGroundHitAhead = 7;
constexpr float kHighestGroundHit = 2;

}  // namespace

void Enemy107::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    at->SetClip(Kolvarin::SpecialMotionZero, AnimClips::instance->motionOfEnemy[kRifleSmash]);
    backJumpAttackCount_ = 0;
    TakeRifle();
    plasmaPulseMoveSpeed_ = kSlowestPulse + 2 * Level();
    ChangeCharacterAnimType(kGunnerBody);
    TakeOwnClips();
    StartRoutine(IE_ShowRifle());
}

std::string_view Enemy107::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBoss4SpeechList);
}

void Enemy107::TakeRifle() {
    grabingWeaponID = kRifleTemplate;
    EquipGetOrDrop(Equipping::Weapon, kRifleTemplate);
    WeaponAbility& rifle = *SCRT_WeaponAbility;
    rifle.attackPower = kRiflePower;
    rifle.sr->sprite = Sprites::instance->plasmaPulseRifleList[0];
    rifle.sr->color = kWhite;
    rifle.col->size = kRifleSlab;
    rifle.col->offset = {kRifleSlabCentre, 0};
}

// The charge in its coils flickers for as long as he holds it.
Routine Enemy107::IE_ShowRifle() {
    for (std::size_t frame = 0; SCRT_WeaponAbility; frame = (frame + 1) % 2) {
        SCRT_WeaponAbility->sr->sprite = Sprites::instance->plasmaPulseRifleList[frame];
        co_await WaitForSeconds(kRifleFlicker);
    }
}

void Enemy107::Decide() {
    const bool visible = IsVisible();
    if (visible && PlayerInTheEnemyAttackZone() && IsOnTheFloor()) {
        if (sameAttackCount < 0 && Random::OneIn(2)) {
            JumpToTheTarget(Jump::Away);
            sameAttackCount = 1;
        } else if (Random::OneIn(2) && Position().y < kLowestAirAttack && rb->Velocity().y < 1) {
            ShowMotionOfEnemy();
        } else {
            Strike();
        }
    } else if (visible && Position().y > kLowestAirAttack) {
        Strike();
    } else {
        IsOnTheFloor() ? DecideOnTheFloor() : DecideInTheAir();
    }
}

void Enemy107::Leap() {
    JumpToThePlayer({.mostLift = kHighestLeap});
}

// His blows only aim the rifle: the shots of the clip are what hurt.
void Enemy107::Attack() {
    if (!IsAlive()) return;
    --sameAttackCount;
    ShowAttackZone(Zone::CircleCol);
    at->Play(secondBlow_ ? Kolvarin::WeaponAttackSecond : Kolvarin::WeaponAttackFirst, 0.01f * Level());
    secondBlow_ = !secondBlow_ && difficultyLevel >= kSecondBlowFromLevel;
    WindUp(kWindUp, 0.01f);
}

// The butt of the rifle on the floor, and then a pulse.
void Enemy107::ShowMotionOfEnemy() {
    --sameAttackCount;
    BeginMove(Kolvarin::SpecialMotionZero);
    ShowAttackZone(Zone::BoxCol);
    WindUp(kWindUp, 0.01f);
}

void Enemy107::ShootArrow1(int angle) {
    if (!SCRT_WeaponAbility) return;
    const float speed = plasmaPulseMoveSpeed_;
    const auto ball = [&](float tilt) {
        const Vec2 velocity = TowardFacing(Calc::AngleToVelocity(tilt)) * speed;
        FireBall(velocity);
        rb->SetVelocity(velocity * -kBallRecoil);
    };
    switch (angle) {
        case kAhead: {
            const Vec2 velocity = TowardFacing({speed, 0});
            FirePulse(velocity);
            rb->SetVelocity(velocity * -kPulseRecoil);
            break;
        }
        case kDown:
            FirePulse({0, -speed});
            rb->SetVelocity({0, kLiftOfADownwardShot});
            break;
        case kRising: ball(kBallTilt); break;
        case kDipping: ball(-kBallTilt); break;
        case kLevel: ball(0); break;
        default:
            FireBall({});
            rb->SetVelocity({});
            break;
    }
    Audio::Play(Sfx::PlasmaShot);
}

Vec2 Enemy107::Muzzle() const {
    return SCRT_WeaponAbility->tf->WorldMatrix().Point(kMuzzle);
}

int Enemy107::ShotPower(float leastShare, float mostShare) const {
    return static_cast<int>(Random::Float(leastShare, mostShare) * static_cast<float>(SCRT_WeaponAbility->attackPower));
}

void Enemy107::FirePulse(Vec2 velocity) {
    Generator::SpawnObj(Kind::PlasmaPulse, Muzzle(),
                        {Layers::EnemyAttacks, ShotPower(1.2f, 1.5f), velocity.x, velocity.y, 100, 3});
}

// It bursts where it first comes down.
void Enemy107::FireBall(Vec2 velocity) {
    Generator::SpawnObj(Kind::LightningBall, Muzzle(),
                        {Layers::EnemyAttacks, ShotPower(0.8f, 1), velocity.x, velocity.y, 100, 3, -1});
}

void Enemy107::GroundHittedEffect() {
    if (Position().y >= kHighestGroundHit) return;
    Impacts::MarkGround(Position().x + kGroundHitAhead * characterScale * Facing(), 0);
    Audio::Play(Sfx::Boom);
    Cam::Shake(0.1f, 0.9f);
}

// Like an archer, he keeps his aim as he comes down: a shot begun in the air is fired to its end.
bool Enemy107::IgnoresLanding() const {
    return at->IsIn(Kolvarin::WeaponAttackFirst) || at->IsIn(Kolvarin::WeaponAttackSecond);
}

void Enemy107::Retaliate() {
    if (defenseType != Defense::Normal) return;
    if (std::abs(Hero().Position().x - Position().x) >= kCloseToHim || Position().y >= kTooHighForBackJump) return;
    if (backJumpAttackCount_ >= kCloseHitsBeforeBackJump && Random::OneIn(2)) return BackJumpAttack();
    ++backJumpAttackCount_;
}

// Up and away, and a pulse down at the hero from the top of the leap.
void Enemy107::BackJumpAttack() {
    if (difficultyLevel < kBackJumpFromLevel || freezingTime > 0) return;
    backJumpAttackCount_ = 0;
    rb->SetVelocity({-SideOfHero() * 10, 20});
    BeginMove(Kolvarin::Throwing);
}

}  // namespace game
