/*
 * Flies the hammer in two legs. For flyingTime it goes out freely; then each step pulls it toward
 * the hand until Caught() ends the flight, or until a deadline passes once the hero has fallen.
 * BounceGround() runs in both legs and lowers the attack's power through HitPower(), while
 * CheckInTheScreen() runs alongside and switches the collider by visibility.
 */
#include "game/fighters/ThrowingWeapon2.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Impacts.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kOutwardDistance = 60 * 0.5f;
constexpr float kBounceBelow = 2.5f;
// Its head, not its grip, must clear the floor.
constexpr float kBounceHeight = 3.7f;
constexpr float kHardBounce = -1;
constexpr float kCatchDistance = 4;
constexpr float kSecondsWithoutTheHero = 3;
constexpr float kSightMargin = -2;
constexpr int kWeakestHit = 10;

}  // namespace

float ThrowingWeapon2::FlyingTimeFor(float throwSpeed) const {
    // At the class's speed of 50 this is 30 / 50 = 0.6 seconds.
    return kOutwardDistance / throwSpeed;
}

int ThrowingWeapon2::HitPower() const {
    // Power 15 after three bounces hits for 12, and after eight for 10, not 7. A throw that starts
    // below 10 is raised to 10 as well.
    const int worn = power - bounceCount;
    return worn <= kWeakestHit ? kWeakestHit : worn;
}

Routine ThrowingWeapon2::Flight() {
    bounceCount = 0;
    power = SCRT_AttackInfo->power;
    SCRT_AttackInfo->power = HitPower();
    StartRoutine(CheckInTheScreen());
    co_await NextStep;

    // Caught() is not tested on this leg; otherwise the hammer could be caught while still close
    // to the hand it left.
    for (float elapsed = 0; elapsed < flyingTime; elapsed += Time::FixedDeltaTime()) {
        Fly();
        BounceGround();
        co_await NextStep;
    }

    std::optional<double> gone;
    while (!gone || Time::Now() < *gone) {
        Fly();
        if (SCRT_ParentCharacter->IsAlive()) {
            PullTowardTheHand(*rb, inHand->Position(), speed);
            if (Caught()) co_return;
        } else if (!gone) {
            // He will never catch it: it rolls on a while, and is gone.
            gone = Time::Now() + kSecondsWithoutTheHero;
        }
        BounceGround();
        co_await NextStep;
    }
    Vanish();
}

bool ThrowingWeapon2::Caught() {
    if (Distance(tf->Position(), inHand->Position()) >= kCatchDistance) return false;
    SCRT_ParentCharacter->GrabThrowingWeapon(weaponID);
    Audio::Play(Sfx::WeaponGrab);
    Vanish();
    return true;
}

// Out of sight, it hurts nothing.
Routine ThrowingWeapon2::CheckInTheScreen() {
    while (true) {
        co_await NextStep;
        col->SetEnabled(Calc::IsVisibleCharacterOnScreen(tf->Position(), kSightMargin));
    }
}

void ThrowingWeapon2::BounceGround() {
    if (tf->Position().y >= kBounceBelow) return;
    const Vec2 velocity = rb->Velocity();
    if (velocity.y < kHardBounce) {
        Impacts::HardBounce(tf->Position().x, 0.95f, 1);
        ++bounceCount;
        SCRT_AttackInfo->power = HitPower();
    }
    // Lifting it above kBounceBelow keeps the same touch from counting as another bounce on the
    // next step. A fall at 20 then rises at 18 to 19.
    tf->SetPosition({tf->Position().x, kBounceHeight});
    rb->SetVelocity({velocity.x, -velocity.y * Random::Float(0.9f, 0.95f)});
}

}  // namespace game
