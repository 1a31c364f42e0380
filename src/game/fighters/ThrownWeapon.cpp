#include "game/fighters/ThrownWeapon.h"

#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/ChargeGlow.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kSpin = 1300;
constexpr float kWhooshSeconds = 0.2f;
constexpr float kRefreshSeconds = 0.07f;
constexpr float kLongestFlight = 114;
constexpr float kPullPerSpeed = 3;
constexpr Blink kBlink{0.12f, 0.06f};

enum class ThrowZone { Plain, Shock, Lightning, Freezing };

}  // namespace

void ThrownWeapon::Init(const Spawn& spawn) {
    StopAllRoutines();
    SCRT_ParentCharacter = Player::instance;
    speed = spawn[1];
    SCRT_AttackInfo->power = spawn.Int(5);

    const Vec2 direction = spawn.Point(2);
    rb->SetAngularVelocity(direction.x < 0 ? kSpin : -kSpin);
    flyingTime = FlyingTimeFor(speed);

    weaponID = spawn.Int(4);
    const Sprites::List pictures = Sprites::instance->weaponSpriteList;
    if (static_cast<std::size_t>(weaponID) < pictures.size()) IMG_Weapon->sprite = pictures[weaponID];
    // Held by its grip, it spins about its middle.
    if (const Sprite* picture = IMG_Weapon->sprite) {
        IMG_Weapon->tf->SetLocalPosition(-picture->bounds.Centre() / kArtUnitsPerWorldUnit);
    }

    inHand = spawn.target;
    const bool hitsTheHero = spawn[0] == 0;
    targetTagName = hitsTheHero ? Tags::Player : Tags::Enemy;
    TakeSide(hitsTheHero ? Layers::EnemyAttacks : Layers::HeroAttacks);
    rb->SetVelocity(direction * speed);
    SCRT_AttackInfo->force = rb->Velocity();
    SetZone(spawn.Int(6), spawn[7], spawn[8]);

    RestartRoutine(co, Flight());
    col->SetEnabled(true);
    StartRoutine(ReturningTimer(kLongestFlight));
    Audio::Play(Sfx::Launch);
    RestartRoutine(CO_WeaponChargingColor, IE_WeaponChargingColor());
}

// Nothing reacts to freezing, so a freezing weapon strikes as a plain one, as it does in the hand.
void ThrownWeapon::SetZone(int kind, float chance, float seconds) {
    switch (static_cast<ThrowZone>(kind)) {
        case ThrowZone::Plain: tf->tag = Tags::AttackZone; break;
        case ThrowZone::Shock: SetZoneKind(ZoneKind::Shock, chance, seconds); break;
        case ThrowZone::Lightning: SetZoneKind(ZoneKind::Lightning, chance, seconds); break;
        case ThrowZone::Freezing: SetZoneKind(ZoneKind::Plain, chance, seconds); break;
        default: break;
    }
}

// A hit box may read the record before this weapon hears of the hit, so it is kept up to date.
void ThrownWeapon::Fly() {
    SCRT_AttackInfo->force = rb->Velocity();
    playSoundWhooshDelayTime -= Time::FixedDeltaTime();
    if (playSoundWhooshDelayTime >= 0) return;
    Audio::Play(Sfx::Swipe);
    playSoundWhooshDelayTime = kWhooshSeconds;
}

void ThrownWeapon::PullTowardTheHand(Rigidbody& rb, Vec2 hand, float speed) {
    rb.AddForce((hand - rb.tf->Position()).Normalized() * (speed * kPullPerSpeed));
    const Vec2 velocity = rb.Velocity();
    rb.SetVelocity({std::clamp(velocity.x, -speed, speed), std::clamp(velocity.y, -speed, speed)});
}

// Yellow and white while the hero lives; when he falls, it fades to black and back to its own colours.
Routine ThrownWeapon::IE_WeaponChargingColor() {
    return ChargeGlow(IMG_Weapon->color, org_Color, kBlink, [this] { return SCRT_ParentCharacter->IsAlive(); });
}

void ThrownWeapon::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(targetTagName)) return;
    Generator::SpawnObj(Kind::Burst, tf->Position());
    Audio::Play(Sfx::Pop);
    RestartRoutine(RefreshCol, IE_RefreshCol(kRefreshSeconds));
}

// Off and on again, so that a target still inside is entered, and hit, once more.
Routine ThrownWeapon::IE_RefreshCol(float delayTime) {
    co_await WaitForSeconds(delayTime);
    col->SetEnabled(false);
    col->SetEnabled(true);
}

Routine ThrownWeapon::ReturningTimer(float seconds) {
    co_await WaitForSeconds(seconds);
    col->SetEnabled(false);
    StopRoutine(co);
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    Generator::SpawnObj(Kind::Burst, tf->Position());
    Audio::Play(Sfx::Pop);
    Vanish();
}

void ThrownWeapon::Vanish() {
    IMG_Weapon->color = org_Color;
    DeActive();
}

}  // namespace game
