/*
 * Carries a thrown spear out and home again in one routine, while a second routine limits the
 * whole flight. Init takes the speed, the hand and the thrower from the spawn values, and the
 * flight reads them at every stage. The way out ends by time or at the floor, where the spear
 * sticks and springs up; then it is pulled to the hand until it is caught. If the thrower dies
 * first, it flies on for a few seconds and vanishes.
 */
#include "game/bosses/ThrowingWeapon.h"

#include "game/bosses/Enemy103.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/ThrownWeapon.h"

namespace game {
namespace {

constexpr float kRange = 30;
constexpr float kSpin = 1300;
// Half its length: any lower, and an end would cut the floor.
constexpr float kLowest = 3.7f;
constexpr float kStuckTilt = 18;
constexpr float kStuckTipAside = 1.5f;
constexpr float kCatchDistance = 6;
constexpr float kWhooshSeconds = 0.2f;
constexpr float kOwnerlessSeconds = 3;
constexpr float kLongestFlight = 114;

}  // namespace

void ThrowingWeapon::Init(const Spawn& spawn) {
    speed_ = spawn[0];
    SCRT_AttackInfo->power = spawn.Int(1);
    const Vec2 direction = spawn.Point(2);
    inHand_ = spawn.target;
    SCRT_ParentCharacter = inHand_->GetInParents<Enemy103>();

    // Set before SetFlying, which reads it to start the spin. A throw to the left spins the
    // positive way, one to the right the negative way.
    rotationSpeed_ = direction.x < 0 ? kSpin : -kSpin;
    tf->SetRotation(direction.Angle());
    rb->SetVelocity(direction * speed_);
    SetFlying(true);
    Audio::Play(Sfx::Launch);
    StartRoutine(MovingThrowingSpear());
    StartRoutine(ReturningTimer(kLongestFlight));
}

void ThrowingWeapon::SetFlying(bool flying) {
    sr->sprite = Sprites::instance->weaponThrowingSpearList[flying ? Sprites::Spear::Flying : Sprites::Spear::Stuck];
    rb->SetAngularVelocity(flying ? rotationSpeed_ : 0);
    col->SetEnabled(flying);
    GO_Whirl->SetActive(flying);
}

Routine ThrowingWeapon::MovingThrowingSpear() {
    // The range is kept as a time: at a speed of 60, the way out lasts 30 / 60 = 0.5 seconds.
    const double turningTime = Time::Now() + kRange / speed_;
    do {
        Whoosh();
        co_await NextStep;
    } while (tf->Position().y >= kLowest && Time::Now() < turningTime);
    // Only the way out can stick; on the way home, a touch of the floor is a bounce.
    if (tf->Position().y < kLowest) co_await StickAndSpring();

    // The thrower is checked at each step, as he may die while the spear is on its way back.
    while (SCRT_ParentCharacter && SCRT_ParentCharacter->IsAlive()) {
        if (Distance(tf->Position(), inHand_->Position()) < kCatchDistance) {
            SCRT_ParentCharacter->GrabThrowingSpear();
            Audio::PlaySFX(Sfx::WeaponGrab, 0.9f, 1);
            DeActive();
            co_return;
        }
        ThrownWeapon::PullTowardTheHand(*rb, inHand_->Position(), speed_);
        BounceOffTheFloor();
        Whoosh();
        co_await NextStep;
    }

    // It never turns home again: the dead thrower's copy may soon be another boss.
    const double end = Time::Now() + kOwnerlessSeconds;
    while (Time::Now() < end) {
        BounceOffTheFloor();
        Whoosh();
        co_await NextStep;
    }
    DeActive();
}

Routine ThrowingWeapon::StickAndSpring() {
    const float side = Random::Sign();
    // The tip lies to the side that the tilt swings it: at x 10 with side 1, the spear turns by 18
    // degrees and the mark and the debris appear at 11.5.
    const float tipX = tf->Position().x + side * kStuckTipAside;
    // This also switches the collider off, so the spear cannot hit the hero while it is stuck, and
    // stops the spin so that the tilt holds.
    SetFlying(false);
    rb->SetVelocity({});
    tf->SetPosition({tf->Position().x, kLowest});
    tf->SetRotation(side * kStuckTilt);
    Impacts::MarkGround(tipX, 0);
    Audio::PlaySFX(Sfx::GroundThump, 0.9f, 1);
    Audio::PlaySFX(Sfx::Stab, 0.9f, 1);
    Cam::Shake(0.1f, 0.4f);
    co_await WaitForSeconds(0.8f);

    SetFlying(true);
    rb->SetVelocity({0, speed_});
    Generator::SpawnObj(Kind::ExplosionParticle, {tipX, 1});
    Audio::PlaySFX(Sfx::Scrape, 0.95f, 1);
    Cam::Shake(0.1f, 0.3f);
    // Leaves the spear time to rise before the pull toward the hand begins.
    co_await WaitForSeconds(0.2f);
}

void ThrowingWeapon::BounceOffTheFloor() {
    if (tf->Position().y >= kLowest) return;
    tf->SetPosition({tf->Position().x, kLowest});
    // The absolute value sends a falling spear up and leaves a rising one alone: -20 becomes 20,
    // and 20 stays 20.
    rb->SetVelocityY(std::abs(rb->Velocity().y));
    Impacts::MarkGround(tf->Position().x, 0);
    Audio::PlaySFX(Sfx::Scrape, 0.95f, 1);
    Audio::PlaySFX(Sfx::GroundThump, 0.95f, 1);
    Cam::Shake(0.1f, 0.3f);
}

void ThrowingWeapon::Whoosh() {
    // Called at every step of the flight, so this gate limits the sound to about five a second.
    if (Time::Now() < nextWhoosh_) return;
    nextWhoosh_ = Time::Now() + kWhooshSeconds;
    Audio::Play(Sfx::Swipe);
}

Routine ThrowingWeapon::ReturningTimer(float seconds) {
    co_await WaitForSeconds(seconds);
    // Running out of time shows the burst; a catch, or the end of an ownerless flight, does not.
    Pop();
    DeActive();
}

void ThrowingWeapon::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // Read at the moment of the hit, so the push follows the spear's present course, out or home.
    SCRT_AttackInfo->force = rb->Velocity();
    Player::instance->Damaged(*SCRT_AttackInfo);
    // The spear is not spent by a hit: it flies on and still has to return.
    Pop();
}

void ThrowingWeapon::Pop() const {
    Generator::SpawnObj(Kind::Burst, tf->Position());
    Audio::Play(Sfx::Pop);
}

}  // namespace game
