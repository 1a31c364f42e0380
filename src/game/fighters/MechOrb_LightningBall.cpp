/*
 * Runs an orb that trails the hero and has two attacks: a fan of balls shot from its muzzle, and a
 * run of circular strikes that it makes close to his chest. Init has to come first, since it finds
 * the hero, takes the speeds and the power from the data and starts the follow and aim loops. Both
 * attacks hold shootingON while they last, which stops the aiming. The strike run also keeps its
 * handle in CO_MoveToThePlayer, by which the follow loop knows to leave the position alone. When
 * the hero dies, the follow loop switches the orb off.
 */
#include "game/fighters/MechOrb_LightningBall.h"

#include "engine/physics/Collider.h"
#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/OrbFollowing.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

using Look = Sprites::Gadget;

constexpr float kCircleAttackRange = 7.5f;
constexpr float kShootIntervalTime = 0.1f;
constexpr float kFirstAngle = 340;
constexpr float kFanWidth = 50;
constexpr float kTurnRate = 5;
constexpr float kRecoil = 20;
constexpr float kDrift = 5;
constexpr float kHeroSide = 13;
constexpr float kStunChance = 100;
constexpr float kStunSeconds = 3;
constexpr float kCeilingBounceSeconds = 3;
constexpr float kArrival = 1;
constexpr float kWarningOpacity = 0.5f;
constexpr float kWarningSeconds = 0.4f;
constexpr float kStrikeDelay = 0.15f;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kStrikeForce = 50;
constexpr float kMarkerSeconds = 3;

}  // namespace

void MechOrb_LightningBall::Init(Vec2 startPos, std::span<const float> data) {
    Player& hero = *Player::instance;
    SCRT_ParentCharacter = &hero;
    TF_ParentCharacter = hero.tf;
    shootingON = false;
    tf->SetPosition(startPos);

    mechOrbStandingPos = OrbFollowing::kStandingPos;
    circleAttackRange = kCircleAttackRange;
    SCRT_CircleElectricAttackInfo->kindOfWeapon = WeaponFamily::Gadget;
    SCRT_CircleElectricAttackInfo->power = static_cast<int>(data[4]);
    TF_Target = hero.TF_CenterBone;
    moveSpeed = data[1];
    lightningBallMoveSpeed = data[3];

    tf->SetLocalScale(1);
    TF_IMG_FlyingRobot->SetLocalRotation(0);
    shootIntervalTime = kShootIntervalTime;
    rb->SetVelocity({});
    IMG_AttackRange->SetEnabled(false);

    // The loops test this flag before their first step, so it is set before they start.
    followingTheCharacter = true;
    StartRoutine(IE_LookAtTheEnemy());
    StartRoutine(IE_FollowingTheCharacter());
}

// It lets a circle strike run have its way: pulled back toward its rest, it could never come close enough to strike.
Routine MechOrb_LightningBall::IE_FollowingTheCharacter() {
    while (followingTheCharacter) {
        if (CO_MoveToThePlayer) {
            // The continue below skips the other check, so his death is watched for here too.
            if (!SCRT_ParentCharacter->IsAlive()) co_return Destroy();
            co_await NextStep;
            continue;
        }
        OrbFollowing::Follow(*tf, *TF_ParentCharacter, mechOrbStandingPos);
        if (!SCRT_ParentCharacter->IsAlive()) co_return Destroy();
        co_await NextStep;
    }
}

Routine MechOrb_LightningBall::IE_LookAtTheEnemy() {
    while (followingTheCharacter) {
        // Aim turns the whole orb, so it is held back during an attack; the fan turns only the
        // picture.
        if (!shootingON) destAngle = OrbFollowing::Aim(*tf).value_or(destAngle);
        co_await NextStep;
    }
}

void MechOrb_LightningBall::ShootLightningBall(float shootingCount) {
    if (!shootingON) StartRoutine(IE_ShootLightningBall(shootingCount));
}

Vec2 MechOrb_LightningBall::MuzzleDirection() const {
    const Vec2 facing = TF_ShootingAngle->WorldMatrix().Direction({1, 0}).Normalized();
    // At a positive x scale the marker's x axis points back into the orb and has to be reversed. A
    // mirrored orb has already flipped it: an axis of (-1, 0) becomes (1, 0), which is used as it
    // is.
    return tf->LocalScale().x > 0 ? -facing : facing;
}

// A fan about the aim, from 20 degrees below it to 20 above, with a kick back at every shot.
Routine MechOrb_LightningBall::IE_ShootLightningBall(float shootingCount) {
    shootingON = true;
    float angle = kFirstAngle;
    // With five shots the interval is 10, so the angles run 340, 350, 360, 370 and 380, that is
    // from -20 to 20. The last shot falls one interval short of the full width.
    const float angleInterval = kFanWidth / shootingCount;
    for (int i = 0; static_cast<float>(i) < shootingCount; ++i) {
        co_await IE_TurnThePicture(angle);
        SR_IMG_FlyingRobot->sprite = Sprites::instance->flyingLightningBallRobotList[Look::Firing];
        const Vec2 direction = MuzzleDirection();
        const Vec2 velocity = direction * lightningBallMoveSpeed;
        Generator::SpawnObj(Kind::LightningBall, TF_ShootingAngle->Position(),
                            {kHeroSide, SCRT_CircleElectricAttackInfo->power, velocity.x, velocity.y, kStunChance,
                             kStunSeconds, kCeilingBounceSeconds});
        // The kick lasts a tenth of a second, then a slow drift forward takes over until the next
        // shot. The follow loop goes on pulling the orb to its rest meanwhile.
        rb->SetVelocity(-direction * kRecoil);
        Audio::Play(Sfx::Launch);
        co_await WaitForSeconds(0.1f);
        rb->SetVelocity(direction * kDrift);
        angle += angleInterval;
        co_await WaitForSeconds(shootIntervalTime);
    }
    co_await IE_TurnThePicture(0);
    SR_IMG_FlyingRobot->sprite = Sprites::instance->flyingLightningBallRobotList[Look::Idle];
    rb->SetVelocity({});
    shootingON = false;
}

Routine MechOrb_LightningBall::IE_TurnThePicture(float toAngle) {
    // Takes about a fifth of a second. Angles past 360 do no harm, as the turn goes the short way
    // round.
    for (float progress = 0; progress < 1; progress += kTurnRate * Time::FixedDeltaTime()) {
        TF_IMG_FlyingRobot->SetLocalRotation(
            OrbFollowing::TurnedToward(TF_IMG_FlyingRobot->LocalRotation(), toAngle, progress));
        co_await NextStep;
    }
}

// Unlike the fan, this does not ask whether an attack is under way: the new run takes the place of
// the one in the handle.
void MechOrb_LightningBall::MoveToThePlayerAndCircleElectricAttack(int shootingCount) {
    shootingON = true;
    RestartRoutine(CO_MoveToThePlayer, IE_MoveToThePlayerAndCircleElectricAttack(shootingCount));
}

Vec2 MechOrb_LightningBall::SetPos() const {
    return TF_Target->Position() + Vec2{Random::Float(-2, 2), Random::Float(0, 2)};
}

Routine MechOrb_LightningBall::IE_MoveToThePlayerAndCircleElectricAttack(int shootingCount) {
    Audio::Play(Sfx::WarningWhirr);
    for (int i = 0; i < shootingCount; ++i) {
        // Chosen once for each strike, so the hero can move away from the spot while the orb is on
        // its way.
        const Vec2 targetPos = SetPos();
        // Each step covers a share of what is left, so the orb nears the point without landing on
        // it exactly; coming within 1 unit ends the flight. The loop needs a move speed above
        // zero.
        while (Distance(tf->Position(), targetPos) > kArrival) {
            tf->SetPosition(Lerp(tf->Position(), targetPos, moveSpeed * Time::FixedDeltaTime()));
            co_await NextStep;
        }
        SR_CircleAttackZone->color.a = kWarningOpacity;
        // A higher level value shortens the warning: 0.1 leaves 0.3 seconds.
        co_await WaitForSeconds(kWarningSeconds - GM::instance->enemySpeedTimeByLevel);
        SR_CircleAttackZone->color.a = 0;
        PS_ElectricCircle->Play();
        // The strike runs beside this loop and lasts about 0.65 seconds, so it is over before the
        // one-second wait ends and the next flight begins.
        StartRoutine(IE_CircleElectricAttack());
        co_await WaitForSeconds(1);
    }
    shootingON = false;
}

Routine MechOrb_LightningBall::IE_CircleElectricAttack() {
    co_await WaitForSeconds(kStrikeDelay);
    Audio::Play(Sfx::Surge);
    const Vec2 at = tf->Position();
    if (at.y < 6 && at.y > -4) {
        Impacts::SmashGround(at.x);
    }
    Player& hero = *SCRT_ParentCharacter;
    for (float timer = 0; timer < kStrikeSeconds; timer += Time::FixedDeltaTime()) {
        const Vec2 chest = hero.TF_CenterBone->Position();
        // Tested at each step of the half second, so a hero who comes within reach late is still
        // struck. With a hit size of 1 the reach is 8.5.
        if (Distance(tf->Position(), chest) < hero.hitSize + circleAttackRange && hero.IsAlive()) {
            // Measured from 1 unit below the orb, which adds lift. A chest level with the orb and
            // 3 to its right gives (3, 1), so a push of about (47, 16).
            SCRT_CircleElectricAttackInfo->force = (chest - (tf->Position() - Vec2{0, 1})).Normalized() * kStrikeForce;
            hero.Damaged(*SCRT_CircleElectricAttackInfo);
            if (hero.defenseType == Defense::Normal) {
                Generator::SpawnObj(Kind::LightningStunEffect, chest, {kMarkerSeconds}, hero.TF_CenterBone);
            }
        }
        co_await NextStep;
    }
}

void MechOrb_LightningBall::Destroy() {
    StopAllRoutines();
    Object().SetActive(false);
}

void MechOrb_LightningBall::OnCollisionEnter(const Collision& /*collision*/) {
    OrbFollowing::Thump(*rb);
}

}  // namespace game
