/*
 * Carries a weapon from a fighter's hand to the floor and, if the hero touches it in time, back
 * into his hand. Get hands the weapon's stun data to its holder; Drop tosses the weapon or
 * destroys it. A toss starts a timer that opens the touch trigger, may show the pickup lesson, and
 * finally destroys the object. The sorting layer doubles as the record of whose weapon it is, and
 * the hero's charging gauge is reset whenever his weapon changes hands.
 */
#include "game/fighters/WeaponAbility.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Pool.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/ChargeGlow.h"
#include "game/fighters/Player.h"
#include "game/fighters/rig/SwingTrail.h"
#include "game/screens/ChargingGageController.h"
#include "game/screens/HUD_TargetingCircle.h"
#include "game/screens/HowToControl.h"

namespace game {
namespace {

constexpr float kTossSpin = 1000;
constexpr float kSecondsOnFloor = 3;
constexpr float kThrownSecondsOnFloor = 30;
constexpr float kAudibleBounce = 1;
constexpr float kHintMargin = 2;
constexpr Blink kBlink{0.08f, 0.04f};
constexpr float kSureChance = 100;

}  // namespace

void WeaponAbility::Get(Humanoid& holder, int id) {
    weaponID = id;
    kindOfWeapon = Calc::KindOfWeapon(id);
    // InTheHerosHand reads this layer, so it must be set before the tests below.
    sr->sortingLayer = trailr->sortingLayer = holder.sortingLayer;
    if (PS_EquipEffect) PS_EquipEffect->sortingLayer = holder.sortingLayer;
    trailr->Follow(holder.at);
    if (InTheHerosHand()) ChargingGageController::instance->ImmediatelyReset();

    // Nothing reacts to freezing, so in the hand such a weapon strikes as a plain one. The hero's plain blows
    // always land; an enemy's keep the weapon's own numbers.
    const bool stuns = kindOfSpecialEffect == ZoneKind::Shock || kindOfSpecialEffect == ZoneKind::Lightning;
    // A shock or lightning weapon passes its own tag, length and chance, whoever holds it. A
    // freezing one falls through to the plain cases.
    if (stuns) return holder.SetExpandAttackInfo(TagOf(kindOfSpecialEffect), time, chance);
    if (InTheHerosHand()) return holder.SetExpandAttackInfo(Tags::AttackZone, 0, kSureChance);
    holder.SetExpandAttackInfo(Tags::AttackZone, time, chance);
}

void WeaponAbility::Drop(DropKind kind) {
    if (InTheHerosHand()) {
        // The gauge is asked before the reset on the next line empties it.
        if (ChargingGageController::instance->isReady) WeaponChargingColor();
        ChargingGageController::instance->ImmediatelyReset();
    }
    switch (kind) {
        case DropKind::Normal:
            Toss({Random::Float(-2, 2), static_cast<float>(Random::Int(15, 19))}, kSecondsOnFloor);
            break;
        case DropKind::ForThrowingWeapon:
            // Half the distance to the camera's centre becomes the sideways speed, so the axe
            // falls back toward the middle of the view: from x = 10 with the camera at 4 it is -3.
            Toss({(Cam::X() - tf->Position().x) / 2, 15}, kThrownSecondsOnFloor);
            // The axe comes down as a weapon with a flash.
            WeaponChargingColor();
            break;
        case DropKind::RemoveImmediately: Object().Destroy(); break;
    }
}

void WeaponAbility::Toss(Vec2 velocity, float secondsOnFloor) {
    tf->SetParent(*Pool::instance->TF_EquipContainerOnFloor);
    trailr->Follow(nullptr);
    rb->SetEnabled(true);
    col->SetEnabled(true);
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(kTossSpin * Random::Sign());
    RestartRoutine(CO_DestroyWeaponTimer, IE_DestroyWeaponTimer(secondsOnFloor));
}

Routine WeaponAbility::IE_DestroyWeaponTimer(float timer) {
    co_await WaitForSeconds(1);
    Audio::Play(Sfx::Glint);
    // For the first second nobody can take the weapon, so the hero does not snatch back what he
    // has just dropped. A shield has no trigger and merely waits for its end.
    if (COL_WeaponTouchCol && pickup != Pickup::NoPickup) {
        COL_WeaponTouchCol->SetEnabled(true);
        Generator::SpawnObj(Kind::TargetingCircle, COL_WeaponTouchCol->tf->Position(),
                            {HUD_TargetingCircle::Subject::Weapon}, COL_WeaponTouchCol->tf);
    }
    // The wait is split in half to place the lesson. A normal drop shows it after 2.5 seconds and
    // is gone after 4; a thrown axe has 16 and 31.
    co_await WaitForSeconds(timer / 2);
    HowToGetWeaponTutorial();
    co_await WaitForSeconds(timer / 2);
    Object().Destroy();
}

// The lesson has one chance, and is used up even by a weapon that lies out of sight. It never points at a weapon
// that the hero may not take.
void WeaponAbility::HowToGetWeaponTutorial() const {
    // These tests come before the lesson is marked as taught, so a demo or a dead hero does not
    // use it up.
    if (Saved::firstPlay.Get() != Saved::kAttackTaught || TouchEvent::IsDemo() || !Player::instance->IsAlive()) return;
    Saved::firstPlay.Set(Saved::kWeaponTaught);
    if (!COL_WeaponTouchCol || !CanBeTaken() || !Calc::IsVisibleCharacterOnScreen(tf->Position(), kHintMargin)) return;
    GM::instance->SCRT_HowToControl->ShowHowToGetWeapon(COL_WeaponTouchCol->tf->Position());
}

void WeaponAbility::ChangeWeaponTrailShowingTime(float time) {
    trailr->SetTime(time);
}

void WeaponAbility::WeaponChargingColor() {
    RestartRoutine(CO_WeaponChargingColor, IE_WeaponChargingColor());
}

// It blinks while the gauge is full; then it flashes white, darkens, and has its own colours again.
Routine WeaponAbility::IE_WeaponChargingColor() {
    return ChargeGlow(sr->color, org_Color, kBlink, [] {
        // The condition captures nothing and asks the hero and his gauge anew, so it does not
        // depend on this weapon still being held.
        return Player::instance->IsAlive() &&
               ChargingGageController::instance->chargingGage >= ChargingGageController::kFull;
    });
}

bool WeaponAbility::CanBeTaken() const {
    return pickup == Pickup::Always || (pickup == Pickup::Allowed && !Saved::nopickup.IsSet());
}

void WeaponAbility::OnCollisionEnter(const Collision& /*collision*/) {
    // Only a weapon moving upward faster than 1 is heard, which keeps the last small bounces and
    // the settling silent.
    if (rb->Velocity().y <= kAudibleBounce) return;
    if (IsShield()) return Audio::PlaySFX(Sfx::TinClank, 0.9f, 1.1f);
    Audio::PlayDropingWeaponSFX(kindOfWeapon);
}

void WeaponTouchCol::OnTriggerStay(Collider& other) {
    Player& hero = *Player::instance;
    // The test repeats for as long as the hero stands in the trigger, so a weapon that he reaches
    // in mid-attack is taken once the attack ends.
    if (!IsLive() || !other.HasTag(Tags::Player) || hero.attackingNow || !SCRT_WeaponAbility->CanBeTaken()) return;
    // The old weapon must leave his hand before the new one is made, and weaponID must be read
    // before this object is destroyed.
    hero.EquipGetOrDrop(Equipping::Drop);
    hero.TakeWeapon(SCRT_WeaponAbility->weaponID);
    SCRT_WeaponAbility->Object().Destroy();
    Audio::Play(Sfx::WeaponGrab);
}

}  // namespace game
