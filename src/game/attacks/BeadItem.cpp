/*
 * Tosses a power-up into the air, lets it settle and spends it on a touch. `Init` starts two
 * routines that run side by side: `IE_Show` lowers the gravity in stages and then opens the
 * collider, while `IE_CheckDistanceWithCamera` retires a bead that the view has left behind.
 * `OnTriggerEnter` hands out the reward for the bead's kind and switches the object off.
 */
#include "game/attacks/BeadItem.h"

#include "game/attacks/GeneralShootingMachine.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kTossGravity = 2;
constexpr float kSinkingGravity = 0.5f;
constexpr float kHighestRest = 19;
constexpr float kLeftBehindDistance = 100;

void RaiseShield() {
    constexpr float kSeconds = 10;
    const Player& hero = *Player::instance;
    // A hero who already has this shield gets no second one, yet the bead is still used up.
    if (hero.defenseType == Defense::LightningShield) return;
    Generator::SpawnObj(Kind::LightningShield, hero.TF_CenterBone->Position(), {kSeconds}, hero.TF_CenterBone);
}

void ReleaseMissiles(Vec2 from) {
    constexpr float kSpeed = 20;
    constexpr int kPower = 30;
    for (int angle = 0; angle < 360; angle += 60)
        Generator::SpawnObj(Kind::HommingMagic2, from, {angle, kSpeed, kPower});
    Audio::Play(Sfx::Launch);
}

void ReleaseGrenades(Vec2 from) {
    constexpr Vec2 kFan[] = {{0, 11}, {8, 17}, {8, 5}, {-8, 17}, {-8, 5}};
    constexpr float kFuse = 1.2f;
    constexpr int kPower = 300;
    // The fuse outlasts the one-second warning in `Bomb`, so the grenades stay quiet for 0.2
    // seconds and then beep.
    for (const Vec2 toss : kFan) Generator::SpawnObj(Kind::Grenade, from, {toss.x, toss.y, kFuse, kPower});
    Audio::Play(Sfx::Pneumatic);
}

void LeaveTurret(Vec2 at) {
    constexpr int kPower = 20;
    Generator::SpawnObj(Kind::GeneralShootingMachine, at, {GeneralShootingMachine::kShootingMode, kPower});
}

}  // namespace

void BeadItem::Init(const Spawn& spawn) {
    kindOfItem_ = spawn.As<Bead>(0);
    const Sprites::List icons = Sprites::instance->beadItemList;
    const auto icon = static_cast<std::size_t>(kindOfItem_);
    // A kind beyond the end of the picture list gets no sprite, instead of an index out of range.
    SR_Icon->sprite = icon < icons.size() ? icons[icon] : nullptr;

    rb->SetGravityScale(kTossGravity);
    rb->SetVelocity({Random::Float(-10, 10), 26});
    // The bead can't be taken on its way up; `IE_Show` turns the collider on again once the bead
    // is low enough.
    col->SetEnabled(false);
    StartRoutine(IE_Show());
    StartRoutine(IE_CheckDistanceWithCamera());
}

void BeadItem::OnTriggerEnter(Collider& /*other*/) {
    switch (kindOfItem_) {
        case Bead::Shield: RaiseShield(); break;
        case Bead::Missiles: ReleaseMissiles(tf->Position()); break;
        case Bead::Grenades: ReleaseGrenades(tf->Position()); break;
        case Bead::Turret: LeaveTurret(tf->Position()); break;
    }
    Object().SetActive(false);
}

// Once it is weightless, its drag brings it to rest.
Routine BeadItem::IE_Show() {
    co_await WaitForSeconds(1);
    // A bead that is at height 19 or lower by now skips the sinking and stops being pulled down at
    // once.
    rb->SetGravityScale(kSinkingGravity);
    while (tf->Position().y > kHighestRest) co_await WaitForSeconds(0.1f);
    rb->SetGravityScale(0);
    col->SetEnabled(true);
}

Routine BeadItem::IE_CheckDistanceWithCamera() {
    while (Distance(Cam::instance->tf->Position(), tf->Position()) < kLeftBehindDistance) co_await WaitForSeconds(1);
    Object().SetActive(false);
}

}  // namespace game
