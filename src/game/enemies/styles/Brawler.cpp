/*
 * Runs a bare-handed boss who picks his attack by the hero's height and distance. A slam is spread
 * over several places: Slam starts the clip, IE_KeepBelowCeiling stops the climb,
 * JumpingGroundAttack puts him over the hero, and Land turns the landing into SlamDown, whose
 * routine ends the attack. Blows go through Damaged, which ignores them during one short part of
 * the slam.
 */
#include "game/enemies/styles/Brawler.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

constexpr float kReachMargin = 2;
constexpr float kAirborne = 4;
constexpr float kSprintBeyond = 15;
constexpr float kRunSpeed = 25;
constexpr float kSprintSpeed = 30;
constexpr float kUntouchableSeconds = 0.04f;

constexpr Kolvarin::State kDashPunch = Kolvarin::SpecialMotionZero;
constexpr float kPunchRange = 12;
constexpr Vec2 kPunchWarning{17, -0.5f};

constexpr int kFirstAreaWithSlams = 4;
constexpr float kSlamRange = 13;
// The share of the slam's clip in which he shoots up and cannot be hit.
constexpr float kTakeOffBegins = 0.05f;
constexpr float kTakeOffEnds = 0.12f;
constexpr float kCeiling = 50;
constexpr float kSlamClimb = 100;
constexpr float kBlastHeight = 1.8f;
constexpr float kRecoveryStep = 0.05f;

}  // namespace

void Brawler::ArmBrawler(int slot, int appearanceEntry) {
    Arm(slot);
    StartRoutine(IE_KeepBelowCeiling());
    EquipGetOrDrop(Equipping::Nothing);
    ChangeCharacterAnimType(WeaponFamily::BareHands);
    at->SetClip(kDashPunch, AnimClips::instance->specialAttack[1]);
    at->SetClip(kSlam, AnimClips::instance->specialAttack[3]);
    CountAppearance(appearanceEntry);
    // Follows CountAppearance, because the count picks the sprite. The list needs a sprite for
    // every value that Appearances can return.
    SR_Bracers->sprite = Sprites::instance->bracersSpriteList[Appearances()];
}

Routine Brawler::Entrance() {
    LookAtThePlayer();
    PutOnTheFloor();
    co_return;
}

void Brawler::Decide() {
    const bool inReach = PlayerInTheEnemyAttackZone(kReachMargin) && Hero().IsAlive();
    // At height 5 he strikes a hero in reach; at height 3 he is left to DecideInTheAir.
    if (!IsOnTheFloor()) return inReach && Position().y > kAirborne ? Strike() : DecideInTheAir();
    if (!inReach || !IsVisible()) return DecideOnTheFloor();
    Random::OneIn(3) ? Strike() : Trick();
}

void Brawler::DecideOnTheFloor() {
    if (!Hero().IsAlive()) return;
    runningSpeed = HeroIsWithin(kSprintBeyond) ? kRunSpeed : kSprintSpeed;
    // In view, a low hero within 12 of his reach is punched, and a high one within 13 is slammed
    // or jumped at. He runs towards the others.
    if (IsVisible() && HeroIsInPunchRange()) return Lunge();
    if (!IsVisible() || HeroIsLow() || !HeroIsWithin(kSlamRange)) return StartRunning();
    AllAreasInfo::areaNumber >= kFirstAreaWithSlams ? Slam() : JumpToTheTarget(Jump::AtTheHero);
}

bool Brawler::HeroIsLow() const {
    return Hero().Position().y < kAirborne;
}

bool Brawler::HeroIsInPunchRange() const {
    return HeroIsLow() && HeroIsWithin(kPunchRange);
}

void Brawler::DashPunch() {
    BeginMove(kDashPunch);
    ShowAttackZone(Zone::BoxCol, kPunchWarning.x, kPunchWarning.y);
    PS_ElectricParticle->Play();
    Audio::Play(Sfx::PunchCharge);
    WindUp(punchWindUp_);
}

// The clip is what brakes him.
Routine Brawler::IE_Dash(float speed) {
    // If he dies during the coming step the hit box stays off, and the last line of this routine
    // does not switch it back on for a corpse either.
    COL_HitBox->SetEnabled(false);
    co_await NextStep;
    if (!IsAlive()) co_return;
    at->Play(Kolvarin::Dash, 0);
    rb->SetVelocityX(speed * Facing());
    BodyTrailSwtich(kDashTrail);
    co_await WaitForSeconds(kUntouchableSeconds);
    COL_HitBox->SetEnabled(IsAlive());
}

void Brawler::Slam() {
    BeginMove(kSlam);
    PS_ElectricParticle->Play();
}

Routine Brawler::IE_KeepBelowCeiling() {
    while (IsAlive()) {
        // Both must hold, so a slower rise is left alone: at height 52 and speed 120 he is put
        // back to 50 and stopped, while at speed 40 he flies on.
        if (Position().y > kCeiling && rb->Velocity().y > kSlamClimb) {
            tf->SetPosition({Position().x, kCeiling});
            rb->SetVelocityY(0);
        }
        co_await NextStep;
    }
}

void Brawler::Land() {
    at->IsIn(kSlam) ? SlamDown(0) : TypeOfEnemy::Land();
}

// The blast and the crack are where his fist comes down, the dust where his feet do.
void Brawler::SlamDown(float ahead) {
    PutOnTheFloor();
    rb->SetVelocity({});
    const float x = Position().x + ahead * Facing();
    Generator::SpawnObj(Kind::Blast, {x, kBlastHeight});
    Impacts::CrackGround(x);
    Audio::Play(Sfx::Boom);
    Cam::Shake(0.1f, 0.8f);
    Generator::SpawnObj(Kind::Dust, {Position().x, 0});
    Audio::Play(Sfx::Landing);
    StartRoutine(IE_LandingForJumpingGroundAttack());
}

Routine Brawler::IE_LandingForJumpingGroundAttack() {
    co_await WaitForSeconds(kRecoveryStep);
    AttackZoneColOff();
    // Until here he counts as attacking. The landing clip waits one more step of 0.05 seconds.
    attackingNow = false;
    co_await WaitForSeconds(kRecoveryStep);
    if (IsAlive()) at->Play(Kolvarin::Landing, 0);
}

void Brawler::Damaged(const AttackInfo& attackInfo) {
    const float time = at->NormalizedTime();
    // In a clip of 2 seconds he would be untouchable between 0.1 and 0.24 seconds.
    if (!IsAlive() || (at->IsIn(kSlam) && time > kTakeOffBegins && time < kTakeOffEnds)) return;
    TakeHitAsAreaBoss(attackInfo, BeginnersShare());
    if (CanRetaliate()) Retaliate();
}

}  // namespace game
