/*
 * Runs a boss who punches, leaps and spins behind a shield. Decide picks the move from reach,
 * height and fall; ShowMechShieldSpinAttack fixes the direction and winds up;
 * VelocityForMechShieldSpinAttack then launches him and starts CO_CheckBounce, which watches the
 * edges of the view at each step. The spin lasts as long as the special clip plays, so the methods
 * that end it switch the animator to the jumping clip. The direction, the bounce count and
 * sameAttackCount carry the state from one stage to the next.
 */
#include "game/bosses/Enemy108.h"

#include "game/bosses/MechShield.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/Pool.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/WeaponAbility.h"

namespace game {
namespace {

constexpr int kBrawlerBody = 20;
constexpr int kShieldSpin = 9;
/// An axe that nobody sees: it gives his fists their reach and the plates their power.
constexpr int kHiddenWeapon = 2;
constexpr int kShieldTemplate = 0;

constexpr float kSlowestSpin = 70;
/// He drops straight onto a hero who is this close beneath him.
constexpr float kRightAbove = 4;
/// Where he aims a spin: at the hero's chest.
constexpr Vec2 kAimAbove{0, 3};
constexpr float kHop = 13;
constexpr float kLeastClimb = 0.1f;
constexpr Vec2 kSpinZoneGrowth{15, 1};
constexpr float kSpinWindUp = 0.4f;
constexpr float kForceShare = 0.6f;
/// His clip may end the spin with an ordinary landing only from here on.
constexpr float kLandingCutsFrom = 0.8f;

constexpr int kBurstFromLevel = 3;
constexpr float kBurstingFall = -30;
constexpr float kReboundShare = 0.4f;
constexpr float kLeastRebound = 10;
constexpr float kMostRebound = 25;
constexpr float kFlungFromTheWall = 30;

}  // namespace

void Enemy108::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    grabingWeaponID = kHiddenWeapon;
    EquipGetOrDrop(Equipping::Weapon, kHiddenWeapon);
    // Only the picture is taken away. The weapon itself must stay, since LandFromTheSpin reads its
    // attackPower for the plates.
    SCRT_WeaponAbility->sr->sprite = nullptr;
    currentBounceCount_ = 0;
    mechShieldAttackMoveSpeed_ = kSlowestSpin + 2 * Level();
    // Integer division: level 5 allows two wall bounces, while level 1 allows none, so there the
    // first wall ends the spin.
    maxBounceCount_ = difficultyLevel / 2;

    ChangeCharacterAnimType(kBrawlerBody);
    const AnimClips& clips = *AnimClips::instance;
    at->SetClip(Kolvarin::SpecialMotionZero, clips.motionOfEnemy[kShieldSpin]);
    at->SetClip(Kolvarin::WeaponAttackFirst, clips.punchAndKick[0]);
    at->SetClip(Kolvarin::WeaponAttackSecond, clips.punchAndKick[1]);
    TakeOwnClips();
    TakeShield();
}

void Enemy108::TakeShield() {
    GameObject& shield = TF_InHands[kNear]->Instantiate(Pool::instance->etcPrefabList.at(kShieldTemplate));
    SCRT_MechShield = shield.Get<MechShield>();
    SCRT_MechShield->Init(*this);
    SCRT_MechShield->at->Play(MechShield::kRelease, 0);
}

std::string_view Enemy108::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBoss5SpeechList);
}

void Enemy108::Decide() {
    const bool inReach = PlayerInTheEnemyAttackZone();
    const bool high = Position().y > kLowestAirAttack;
    const bool notFalling = rb->Velocity().y > -1;
    if (inReach && IsOnTheFloor() && IsVisible()) {
        Random::OneIn(5) ? Strike() : LeapAtTheHero();
    } else if (inReach && !IsOnTheFloor() && high) {
        // The drop needs all three: the roll, a body that is not falling yet, and no drop as his
        // last attack. Otherwise he strikes.
        const bool dropsOnHim = Random::OneIn(3) && notFalling && sameAttackCount == 0;
        dropsOnHim ? ShowMechShieldSpinAttack(Spin::DownAttack) : Strike();
    } else if (!inReach && high && notFalling) {
        if (std::abs(Position().x - Hero().Position().x) < kRightAbove && sameAttackCount == 0) {
            ShowMechShieldSpinAttack(Spin::DownAttack);
        } else if (DrawsASpin()) {
            ShowMechShieldSpinAttack(Spin::TowardPlayer);
        } else {
            DecideInTheAir();
        }
    } else {
        IsOnTheFloor() ? DecideOnTheFloor() : DecideInTheAir();
    }
}

void Enemy108::DecideOnTheFloor() {
    // Without a reason to leap he runs. With one, he leaps one time in five, else may draw a spin,
    // and if that fails too he does nothing on this call.
    if (!HasReasonToLeap(true)) return StartRunning();
    if (Random::OneIn(5)) return LeapAtTheHero();
    if (DrawsASpin()) ShowMechShieldSpinAttack(Spin::OnTheGround);
}

void Enemy108::LeapAtTheHero() {
    JumpToThePlayer({.leastShare = 1, .mostShare = 1.2f, .leastLift = 23, .mostLift = 27});
}

// The more cloaks the hero has won, the likelier: from the eighteenth, one tick in three would do.
bool Enemy108::DrawsASpin() const {
    return Random::Int(0, 20 - difficultyLevel) <= 2;
}

void Enemy108::Attack() {
    TypeOfEnemy::Attack();
    // A blow makes the drop from above available again, since Decide asks for a zero here.
    sameAttackCount = 0;
    SCRT_MechShield->rotationSpeed = -4000;
}

void Enemy108::ShowMechShieldSpinAttack(Spin kind) {
    // A second spin must not begin during an attack: it would overwrite dir_ and the bounce count
    // of the one under way.
    if (attackingNow || !Hero().IsAlive()) return;
    currentBounceCount_ = 0;
    LookAtThePlayer();
    // The aim is fixed here, before the wind-up, so a hero who moves during it is not followed.
    const Vec2 towardHero = (Hero().Position() + kAimAbove - Position()).Normalized();
    // The two airborne spins keep a fifth of his sideways speed and rise a little while they wind
    // up.
    const float hop = 0.2f * rb->Velocity().x;
    switch (kind) {
        case Spin::OnTheGround:
            sameAttackCount = 0;
            dir_ = towardHero;
            break;
        case Spin::TowardPlayer:
            sameAttackCount = 0;
            dir_ = towardHero;
            rb->SetVelocity({hop, kHop});
            break;
        // Never two of these in a row.
        case Spin::DownAttack:
            sameAttackCount = 1;
            dir_ = {0, -1};
            rb->SetVelocity({hop, kHop});
            break;
    }
    // Not even a spin along the floor may skim it.
    if (IsOnTheFloor() && dir_.y < kLeastClimb) dir_.y = kLeastClimb;

    BeginMove(Kolvarin::SpecialMotionZero);
    SCRT_MechShield->at->Play(MechShield::kSpinAttack, 0);
    const Vec2 ahead{dir_.x * -Facing(), dir_.y};
    ShowAttackZone(Zone::BoxCol, kSpinZoneGrowth.x, kSpinZoneGrowth.y, 180 + ahead.Angle());
    WindUp(kSpinWindUp);
}

// Launches the spin along the stored dir_. The push on the hero follows the flight at 0.6 of its
// speed: a spin at 80 pushes with 48. Restarting the routine keeps a single watcher on the
// bounces.
void Enemy108::VelocityForMechShieldSpinAttack() {
    const Vec2 velocity = dir_ * mechShieldAttackMoveSpeed_;
    rb->SetVelocity(velocity);
    SCRT_AttackInfo->force = velocity * kForceShare;
    RestartRoutine(CO_Bounce, CO_CheckBounce());
}

// The floor does not stop him: he finds himself a step below it, still falling, and rebounds by his own rule.
Routine Enemy108::CO_CheckBounce() {
    co_await NextStep;
    while (IsSpinning()) {
        const float c = characterScale;
        const float halfWidth = Cam::instance->screenSize.x;
        const float x = Position().x;
        const float vx = rb->Velocity().x;
        // The sign of the speed matters as much as the place: once BounceWall has turned him
        // round, he may still be past the edge on the next step, and must not bounce again.
        if (x < Cam::X() - halfWidth + c && vx < 0) {
            BounceWall();
            FaceRight(true);
        } else if (x > Cam::X() + halfWidth - c && vx > 0) {
            BounceWall();
            FaceRight(false);
        }
        // Read afresh, because a wall that ended the spin has already cut his vertical speed to
        // 0.7 of what it was.
        const float vy = rb->Velocity().y;
        if (Position().y > Cam::instance->screenSize.y - 2 * c && vy > 0) {
            BounceCeiling();
        } else if (Position().y + 0.01f * vy < 0 && vy < 0) {
            // The test looks ahead by a hundredth of his speed: falling at 80, he counts as landed
            // from any height below 0.8.
            LandFromTheSpin();
            break;
        }
        co_await NextStep;
    }
}

// Reflects him while bounces are left, otherwise throws him back off the wall and ends the spin.
// With a maximum of two, the third wall ends it. The force is worked out again after the turn, so
// that it points the new way.
void Enemy108::BounceWall() {
    const Vec2 velocity = rb->Velocity();
    if (currentBounceCount_ < maxBounceCount_) {
        ++currentBounceCount_;
        rb->SetVelocityX(-velocity.x);
        SCRT_AttackInfo->force = rb->Velocity() * kForceShare;
    } else {
        ReleaseSpin({velocity.x > 0 ? -kFlungFromTheWall : kFlungFromTheWall, 0.7f * velocity.y});
    }
    Thud(Sfx::Rebound, 1);
}

// The ceiling reflects him without using up a bounce; only walls count.
void Enemy108::BounceCeiling() {
    rb->SetVelocityY(-rb->Velocity().y);
    SCRT_AttackInfo->force = rb->Velocity() * kForceShare;
    Generator::SpawnObj(Kind::Hit, TF_CenterBone->Position());
    Audio::Play(Sfx::Rebound);
}

// Ends the spin on the floor. The speed is read first, since both the burst and the rebound depend
// on the fall. He bounces up at 0.4 of it, within 10 and 25: a fall of 40 gives 16, one of 80
// would give 32 and is held to 25, and one of 10 is raised to 10.
void Enemy108::LandFromTheSpin() {
    const Vec2 velocity = rb->Velocity();
    AttackZoneColOff();
    at->Play(Kolvarin::Jumping, 0);
    justStartedMove = true;
    if (difficultyLevel >= kBurstFromLevel && velocity.y < kBurstingFall) {
        SCRT_MechShield->at->Play(MechShield::kRelease, 1);
        // The plates fly at half the speed of the spin and carry the hidden weapon's power.
        SCRT_MechShield->Shoot(0.5f * mechShieldAttackMoveSpeed_, SCRT_WeaponAbility->attackPower);
        Audio::PlaySFX(Sfx::ArmourBreak, 1.2f, 1.4f);
    } else {
        SCRT_MechShield->at->Play(MechShield::kRelease, 0);
    }
    rb->SetVelocity({0.1f * velocity.x, std::clamp(-kReboundShare * velocity.y, kLeastRebound, kMostRebound)});
    Impacts::CrackGround(Position().x);
    Thud(Sfx::Boom, 1.5f);
}

void Enemy108::ReleaseSpin(Vec2 velocity) {
    AttackZoneColOff();
    at->Play(Kolvarin::Jumping, 0);
    justStartedMove = true;
    SCRT_MechShield->at->Play(MechShield::kRelease, 0);
    rb->SetVelocity(velocity);
}

void Enemy108::Thud(Sfx sound, float shake) const {
    Generator::SpawnObj(Kind::Hit, TF_CenterBone->Position());
    Audio::Play(sound);
    Cam::Shake(0.1f, shake);
}

// He glances off the hero, and his spin is over.
void Enemy108::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || !IsSpinning()) return;
    // ShowMechShieldSpinAttack refuses to start while this is set.
    attackingNow = false;
    ReleaseSpin({-0.1f * rb->Velocity().x, 12});
    Audio::Play(Sfx::Rebound);
}

// Keeps an ordinary landing from cutting the spin short during the first 0.8 of its clip; after
// that the landing may end it.
bool Enemy108::IgnoresLanding() const {
    return IsSpinning() && at->NormalizedTime() < kLandingCutsFrom;
}

}  // namespace game
