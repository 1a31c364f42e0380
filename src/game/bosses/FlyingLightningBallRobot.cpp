/*
 * Drives a robot that drifts behind its master, turns to the hero, and attacks by a volley of
 * balls or a dive with a discharge. Following, facing and attacking run as routines side by side
 * and share two flags: shootingON stops the drift for a whole attack, and shootingShort freezes
 * the facing for a single shot. A volley flies to its place, then aims, warns and fires ball by
 * ball; a dive flies to the hero, warns, and then hurts him for as long as he stays in range.
 */
#include "game/bosses/FlyingLightningBallRobot.h"

#include "game/bosses/Enemy106.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kFanSpan = 50;
constexpr float kArrived = 1;
constexpr float kLookAfter = 2;
constexpr float kAimSeconds = 0.5f;
constexpr float kRecoil = 20;
constexpr float kDrift = 5;
constexpr float kShownWarning = 0.5f;
constexpr float kZapWarning = 0.4f;
constexpr float kZapSeconds = 0.5f;
constexpr float kZapForce = 50;
constexpr float kStunMarkerSeconds = 3;
/// Only a discharge this near the floor shakes it.
constexpr float kFloorBelow = -4;
constexpr float kFloorAbove = 6;

}  // namespace

void FlyingLightningBallRobot::Init(const Spawn& spawn) {
    TF_ParentCharacter = spawn.target;
    // Registers itself with its master, who can give orders only after this.
    SCRT_ParentCharacter = TF_ParentCharacter->GetInParents<Enemy106>();
    if (SCRT_ParentCharacter) SCRT_ParentCharacter->SetFlyingLightningBallRobot(this);

    shootingON = shootingShort = false;
    SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Gadget;
    SCRT_AttackInfo->power = spawn.Int(4);
    TF_Target = Player::instance->TF_CenterBone;
    moveSpeed = spawn[1];
    lightningBallMoveSpeed = spawn[3];

    tf->SetLocalScale(1);
    TF_IMG_FlyingRobot->SetLocalRotation(0);
    SR_IMG_FlyingRobot->sprite = looks[Look::Idle];
    // Hidden level 0 leaves half a second between balls, level 1 a quarter; the added one keeps
    // the divisor from being zero at level 0.
    shootIntervalTime = 0.5f / static_cast<float>(HiddenLevelController::instance->hiddenLevel + 1);
    rb->SetVelocity({});
    IMG_AttackRange->SetActive(false);
    SR_CircleAttackZone->color.a = 0;

    StartRoutine(IE_LookAtThePlayer());
    StartRoutine(IE_FollowingTheCharacter());
}

bool FlyingLightningBallRobot::ParentIsAlive() const {
    return SCRT_ParentCharacter && SCRT_ParentCharacter->IsAlive();
}

// The picture is mirrored by its scale, which the angle does not show, so the direction is
// reversed when it faces left.
Vec2 FlyingLightningBallRobot::Barrel() const {
    const Vec2 right = Vec2::FromAngle(TF_ShootingAngle->Rotation());
    return FacesLeft() ? -right : right;
}

// It goes with its master even as it fights, and not a moment longer.
Routine FlyingLightningBallRobot::IE_FollowingTheCharacter() {
    while (true) {
        if (!shootingON) DriftBehind(*TF_ParentCharacter);
        // Asked on every step, in the middle of an attack too, so the robot goes as soon as its
        // master is dead.
        if (!ParentIsAlive()) {
            Destroy();
            co_return;
        }
        co_await NextStep;
    }
}

Routine FlyingLightningBallRobot::IE_LookAtThePlayer() {
    co_await WaitForSeconds(kLookAfter);
    const Player& hero = *Player::instance;
    while (true) {
        // Turning during a shot would mirror the barrel after it was aimed, so the facing waits
        // until the shot is over.
        if (!shootingShort && hero.IsAlive()) tf->SetLocalScale({hero.Position().x > tf->Position().x ? -1.f : 1.f, 1});
        co_await NextStep;
    }
}

void FlyingLightningBallRobot::ShootLightningBall(int shootingCount) {
    // A volley asked for during another attack is dropped, not queued.
    if (shootingON) return;
    StartRoutine(IE_ShootLightningBall(shootingCount));
}

// From high on one side of the view, across it.
Routine FlyingLightningBallRobot::IE_ShootLightningBall(int shootingCount) {
    shootingON = true;
    destAngle = kFirstAngle;
    // The span is divided by the number of balls, not by the gaps: five balls stand 10 degrees
    // apart, and the last is 40 from the first.
    const float angleInterval = kFanSpan / static_cast<float>(shootingCount);
    const Vec2 view = Cam::instance->screenSize;
    const float standingPosY = Random::Float(10, 0.75f * view.y);
    const float aside = view.x * Random::Float(0.65f, 0.85f);
    co_await FlyTo({Cam::X() + (Random::OneIn(2) ? -aside : aside), standingPosY});

    for (int ball = 0; ball < shootingCount; ++ball) {
        co_await ShootOneBall();
        destAngle += angleInterval;
        co_await WaitForSeconds(shootIntervalTime);
    }
    co_await TurnTo(0);
    SR_IMG_FlyingRobot->sprite = looks[Look::Idle];
    rb->SetVelocity({});
    shootingON = false;
}

Routine FlyingLightningBallRobot::FlyTo(Vec2 point) {
    while (Distance(tf->Position(), point) > kArrived) {
        // Each step covers a share of what is left, so the flight slows as it nears the point. It
        // would hardly ever arrive exactly, which is why being within 1 is enough.
        tf->SetPosition(Lerp(tf->Position(), point, Time::FixedDeltaTime() * moveSpeed));
        co_await NextStep;
    }
}

Routine FlyingLightningBallRobot::TurnTo(float angle) {
    for (float t = 0; t < 1; t += Time::FixedDeltaTime() * kAngleIntervalSpeed) {
        const float current = TF_IMG_FlyingRobot->LocalRotation();
        // The share of the remaining angle grows with t, so the turn starts gently and has closed
        // nearly all of the gap by the end.
        TF_IMG_FlyingRobot->SetLocalRotation(current + DeltaAngle(current, angle) * t);
        co_await NextStep;
    }
}

Routine FlyingLightningBallRobot::ShootOneBall() {
    shootingShort = true;
    co_await TurnTo(destAngle);
    SR_IMG_FlyingRobot->sprite = looks[Look::Firing];
    IMG_AttackRange->SetActive(true);
    // The higher enemySpeedTimeByLevel is, the shorter the warning before the ball.
    co_await WaitForSeconds(kAimSeconds - 3 * GM::instance->enemySpeedTimeByLevel);

    IMG_AttackRange->SetActive(false);
    // Taken once, so that the ball, the recoil and the drift after it share one line.
    const Vec2 shot = Barrel();
    const Vec2 velocity = shot * lightningBallMoveSpeed;
    Generator::SpawnObj(Kind::LightningBall, TF_ShootingAngle->Position(),
                        {Layers::EnemyAttacks, SCRT_AttackInfo->power, velocity.x, velocity.y, 100, 3, 3});
    rb->SetVelocity(shot * -kRecoil);
    Audio::Play(Sfx::Launch);
    co_await WaitForSeconds(0.1f);

    rb->SetVelocity(shot * kDrift);
    shootingShort = false;
}

void FlyingLightningBallRobot::MoveToThePlayerAndCircleElectricAttack(int shootingCount) {
    // Set without asking whether an attack is running; Enemy106::Retaliate asks GadgetIsBusy
    // before it calls.
    shootingON = true;
    RestartRoutine(CO_MoveToThePlayer, IE_MoveToThePlayerAndCircleElectricAttack(shootingCount));
}

// The point is chosen as the dive begins: a hero who moves on escapes it.
Routine FlyingLightningBallRobot::IE_MoveToThePlayerAndCircleElectricAttack(int shootingCount) {
    Audio::Play(Sfx::WarningWhirr);
    for (int zap = 0; zap < shootingCount; ++zap) {
        co_await FlyTo(SetPos());
        SR_CircleAttackZone->color.a = kShownWarning;
        co_await WaitForSeconds(kZapWarning - GM::instance->enemySpeedTimeByLevel);
        SR_CircleAttackZone->color.a = 0;
        PS_ElectricCircle->Play();
        // Not awaited: the discharge takes about 0.65 seconds, which the pause of one second
        // outlasts, so two never overlap.
        StartRoutine(IE_CircleElectricAttack());
        co_await WaitForSeconds(1);
    }
    shootingON = false;
}

Vec2 FlyingLightningBallRobot::SetPos() const {
    return TF_Target->Position() + Vec2{Random::Float(-2, 2), Random::Float(0, 2)};
}

Routine FlyingLightningBallRobot::IE_CircleElectricAttack() {
    co_await WaitForSeconds(0.15f);
    Audio::Play(Sfx::Surge);
    const float y = tf->Position().y;
    if (y > kFloorBelow && y < kFloorAbove) Impacts::SmashGround(tf->Position().x);

    const Player& hero = *Player::instance;
    const double end = Time::Now() + kZapSeconds;
    // Checks the hero at every step for half a second, so one who walks in late is hit too.
    do {
        if (hero.IsAlive()) Zap(hero);
        co_await NextStep;
    } while (Time::Now() < end);
}

void FlyingLightningBallRobot::Zap(const Player& hero) {
    const Vec2 centre = TF_Target->Position();
    if (Distance(tf->Position(), centre) >= hero.hitSize + kCircleAttackRange) return;
    // Measured from one unit below the robot, which tilts the push upward: a hero level with it
    // and 3 units to the right gets about 47 sideways and 16 up.
    SCRT_AttackInfo->force = (centre - (tf->Position() - Vec2{0, 1})).Normalized() * kZapForce;
    Player::instance->Damaged(*SCRT_AttackInfo);
    // A hero whom the hit has left open only shows it.
    if (hero.defenseType == Defense::Normal) {
        Generator::SpawnObj(Kind::LightningStunEffect, centre, {kStunMarkerSeconds}, TF_Target);
    }
}

}  // namespace game
