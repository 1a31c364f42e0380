/*
 * Runs a turret through its whole life in one routine: it grows, winds up, fires ten volleys,
 * rests, shrinks and switches itself off. Each stage is awaited before the next starts, so no ball
 * leaves a gun that is still growing. The spin given to the gun is what spreads the shots, as
 * `FireVolley` reads the gun's angle afresh each time.
 */
#include "game/attacks/GeneralShootingMachine.h"

#include "game/attacks/LightningBall.h"
#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kSpin = 150;
constexpr float kWindUpSeconds = 0.5f;
constexpr int kVolleys = 10;
constexpr float kSecondsBetweenVolleys = 0.2f;
constexpr float kRestSeconds = 1;

constexpr float kBallSpeed = 40;
constexpr float kStunChance = 100;
constexpr float kStunSeconds = 1;

const Sprite* GunPicture(Sprites::Gadget state) {
    return Sprites::instance->shootingMachine01[state];
}

}  // namespace

void GeneralShootingMachine::Init(const Spawn& spawn) {
    SR_ShootingMachine->sprite = GunPicture(Sprites::Gadget::Idle);
    // Undoes the small size that `Shrink` leaves behind, so that a reused turret is visible in any
    // mode.
    SetSize(1, 1);
    // In another mode no routine starts, so the turret doesn't fire, shrink or leave by itself.
    if (spawn[0] == kShootingMode) StartRoutine(IE_ShootSmallLightningBall(spawn[1]));
}

Routine GeneralShootingMachine::IE_ShootSmallLightningBall(float power) {
    co_await Grow();

    RB_ShootingMachine->SetAngularVelocity(kSpin);
    SR_ShootingMachine->sprite = GunPicture(Sprites::Gadget::Firing);
    Audio::Play(Sfx::SpinUp);
    co_await WaitForSeconds(kWindUpSeconds);
    for (int volley = 0; volley < kVolleys; ++volley) {
        FireVolley(power);
        co_await WaitForSeconds(kSecondsBetweenVolleys);
    }
    SR_ShootingMachine->sprite = GunPicture(Sprites::Gadget::Idle);
    co_await WaitForSeconds(kRestSeconds);

    co_await Shrink();
    Object().SetActive(false);
}

// The circle opens over a second, and the gun comes through it in the second half.
Routine GeneralShootingMachine::Grow() {
    Audio::Play(Sfx::ServoLock);
    for (float grown = 0; grown < 1; grown += Time::FixedDeltaTime()) {
        // The gun's scale would be negative in the first half, so it is clamped to 0. At 0.5 the
        // gun is still 0 and the circle half open; at 0.75 the gun is at 0.5.
        SetSize(Clamp01(2 * grown - 1), grown);
        co_await NextStep;
    }
    // The loop stops before it has drawn the full size, so that is set here.
    SetSize(1, 1);
}

Routine GeneralShootingMachine::Shrink() {
    Audio::Play(Sfx::Pneumatic);
    // Takes half a second, in the reverse order: at 0.5 the gun is at half size while the circle
    // is only about to close, and at 0.25 the circle is at 0.5.
    for (float left = 1; left > 0; left -= 2 * Time::FixedDeltaTime()) {
        SetSize(left, Clamp01(2 * left));
        co_await NextStep;
    }
}

void GeneralShootingMachine::FireVolley(float power) {
    // The two balls go opposite ways from the turret's centre: with the gun at 90 degrees, at {0,
    // 40} and {0, -40}.
    const Vec2 shootVel = Vec2::FromAngle(TF_ShootingMachine->Rotation()) * kBallSpeed;
    for (const Vec2 velocity : {shootVel, -shootVel}) {
        Generator::SpawnObj(Kind::SmallLightningBall, tf->Position(),
                            {Layers::HeroAttacks, power, velocity.x, velocity.y, kStunChance, kStunSeconds,
                             LightningBall::kBurstOnTheFloor});
    }
    Audio::Play(Sfx::Launch);
}

void GeneralShootingMachine::SetSize(float gun, float circle) {
    TF_ShootingMachine->SetLocalScale(gun);
    TF_CircleParticle->SetLocalScale(circle);
}

}  // namespace game
