/*
 * Runs a heavy boss whose size and spin speed grow with the bracers that the hero has won. Decide
 * strikes at close range and otherwise chooses between a blow on the ground and a bouncing spin.
 * The spin is a routine that owns his velocity while the special motion plays: Bounce turns it at
 * the edges of the view, and Rebound counts each turn. IgnoresLanding reads that count to judge
 * whether a touch of the floor still leaves the spin going.
 */
#include "game/bosses/Enemy101.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/Saved.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

constexpr int kBruteBody = 10;
constexpr int kBruteBlows = 6;
constexpr float kSlowestSpin = 50;
constexpr int kMostGroundHitsInARow = 2;
constexpr float kFistsAhead = 2.5f;
// He is usually seen a little inside the floor as he arrives, but he may also stop right on it.
constexpr float kFloorTolerance = 0.05f;

}  // namespace

void Enemy101::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    EquipGetOrDrop(Equipping::Nothing);
    ChangeMotionOfEnemy();
    GO_SpinWheel->SetActive(false);

    const int bracers = Saved::currentUnlockedBracersNumber.Get();
    SR_Bracers->sprite = Clamped(Sprites::instance->bracersSpriteList, bracers + 1);
    // At level 10 with 4 bracers this is 50 + 0.5 * 10 * 4 = 70. The scale below stops growing at
    // 8 bracers, the speed at 10.
    spinAttackSpeed_ = kSlowestSpin + 0.5f * Level() * static_cast<float>(std::min(bracers, 10));
    characterScale = std::min(1.7f + 0.1f * static_cast<float>(bracers), 2.5f);
    FaceRight(SideOfHero() > 0);
    // Comes after characterScale is set, since the box is sized from it.
    ChangeSizeHitBoxCollider(characterScale);
}

// Three of his four plain attacks pound the floor too.
void Enemy101::ChangeMotionOfEnemy() {
    ChangeCharacterAnimType(kBruteBody);
    const AnimClips& clips = *AnimClips::instance;
    for (const auto state : Kolvarin::attack_NormalList) at->SetClip(state, clips.weaponAttackFirst[kBruteBlows]);
    // After the loop, which would otherwise put the first blow back in this state.
    at->SetClip(Kolvarin::FrontPunchR, clips.weaponAttackSecond[kBruteBlows]);
    TakeOwnClips();
}

std::string_view Enemy101::OpeningLine() const {
    return Random::Pick(VariousInfo::bracersBossSpeechList);
}

void Enemy101::Decide() {
    if (PlayerInTheEnemyAttackZone(3 * characterScale)) {
        Strike();
    } else if (Random::OneIn(2)) {
        // Cleared before the move starts, because IgnoresLanding would otherwise judge the new
        // spin by the bounces of the last one.
        bounceCount_ = groundHitCount_ = 0;
        StartMove(Kolvarin::SpecialMotionZero, Level() * 0.005f);
    } else if (groundHitCount_ < kMostGroundHitsInARow) {
        HitTheGround();
    }
}

void Enemy101::HitTheGround() {
    ++groundHitCount_;
    StartMove(Kolvarin::FrontPunchL);
    WindUp(kWindUp);
}

void Enemy101::EnergyBlastGenerator() {
    const float x = Position().x;
    // The cloaks, not the bracers, set this number, and the index is not clamped, so it must lie
    // within the list.
    const int pairs = VariousInfo::energyBlastShootAmountList[Saved::currentUnlockedCloakNumber.Get()];
    Generator::SpawnObj(Kind::EnergyBlastGenerator, {x, 0},
                        {x, characterScale * 0.5f + 0.1f, AttackPower(), pairs, Layers::EnemyAttacks});
    Impacts::CrackGround(x + kFistsAhead * characterScale * Facing());
    Cam::Shake(0.1f, 0.9f);
}

void Enemy101::GorillaSpinAttack() {
    // Counted from upright: 50 here gives a start at 40 above the level, mirrored to the side he
    // faces.
    const float fromUpright = static_cast<float>(Random::Int(40, 70));
    RestartRoutine(CO_Bounce, CO_CheckBounce(TowardFacing(Vec2::FromAngle(90 - fromUpright)) * spinAttackSpeed_));
}

// The velocity is kept here rather than read from the body, where a touch of the floor would take some of it.
Routine Enemy101::CO_CheckBounce(Vec2 velocity) {
    rb->SetGravityScale(0);
    GO_SpinWheel->SetActive(true);
    while (IsSpinning()) {
        velocity = Bounce(velocity);
        rb->SetVelocity(velocity);
        co_await NextStep;
    }
    // Reached both when the motion ends and when he dies, so neither leaves him weightless or with
    // the wheel lit.
    GO_SpinWheel->SetActive(false);
    rb->SetGravityScale(characterGravity);
    rb->SetVelocity({});
}

Vec2 Enemy101::Bounce(Vec2 velocity) {
    const Vec2 view = Cam::instance->screenSize;
    // Signed by his direction, so one test serves both walls and he is not turned twice at the
    // same one. With a limit of 28, at 29 to the right and moving right he turns; on the next step
    // the value is near -29 and he flies on.
    const float towardTheWall = (Position().x - Cam::X()) * (velocity.x > 0 ? 1.f : -1.f);
    if (towardTheWall > view.x - characterScale) {
        velocity.x = -velocity.x;
        FaceRight(velocity.x > 0);
        Rebound(velocity, false);
    }
    const bool rising = velocity.y > 0;
    if (rising ? Position().y > view.y - 2 * characterScale : Position().y < kFloorTolerance) {
        velocity.y = -velocity.y;
        Rebound(velocity, !rising);
    }
    return velocity;
}

void Enemy101::Rebound(Vec2 velocity, bool offTheFloor) {
    ++bounceCount_;
    // His blow pushes along the new course. In a corner the second rebound overwrites the first,
    // so both turns count.
    SCRT_AttackInfo->force = velocity;
    Generator::SpawnObj(Kind::Hit, TF_CenterBone->Position());
    if (offTheFloor) {
        Impacts::CrackGround(Position().x);
        Audio::Play(Sfx::Boom);
        Cam::Shake(0.1f, 1.5f);
    } else {
        Audio::Play(Sfx::Rebound);
        Cam::Shake(0.05f, 0.3f);
    }
}

// A faster spin gets more bounces, so that it lasts about as long.
bool Enemy101::IgnoresLanding() const {
    // At speed 70 this is 2.1. The least roll is 7, so up to 9 bounces the landing is ignored for
    // certain; from 10 on it depends on the roll, which is made anew at each call.
    const float extraBounces = (spinAttackSpeed_ - kSlowestSpin + 1) * 0.1f;
    return IsSpinning() && static_cast<float>(bounceCount_ - Random::Int(7, 10)) < extraBounces;
}

void Enemy101::LastBreath() {
    Audio::Play(Sfx::BeastRoar);
}

}  // namespace game
