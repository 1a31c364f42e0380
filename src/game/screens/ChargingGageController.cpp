/*
 * Strikes add charge, a drain routine takes it away, and a full gauge raises isReady, which holds
 * until one of the resets or Init clears it. The drain, the pulse and the delayed reset are
 * separate routines that share chargingGage and isReady. Init must run for each new life, because
 * the drain loop ends when the hero dies.
 */
#include "game/screens/ChargingGageController.h"

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Palette.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"
#include "game/fighters/WeaponAbility.h"

namespace game {
namespace {

constexpr float kDrainSeconds = 0.02f;
constexpr Vec2 kSparksAboveTheHero{0, 2};
constexpr float kPulsesPerSecond = 3;

// The charge of one strike, by weapon family. Bare fists charge nothing.
constexpr int ChargeOfAStrike(WeaponFamily family) {
    switch (family) {
        case WeaponFamily::BareHands: return 0;
        case WeaponFamily::Axe: return 25;
        case WeaponFamily::Staff: return 45;
        default: return 30;
    }
}

}  // namespace

void ChargingGageController::Init() {
    // Read once here, so a helm that is won later counts from the next Init.
    currentUnlockedHelmNumber = Saved::currentUnlockedHelmNumber.Get();
    chargingGage = 0;
    isReady = false;
    // Ends the drain of an earlier Init; otherwise two would run and empty the gauge twice as
    // fast.
    StopAllRoutines();
    HideGage();
    DrawChargingGage();
    StartRoutine(IE_DecreaseChargingGage());
}

void ChargingGageController::AddChargingGage() {
    if (currentUnlockedHelmNumber == 0 || TouchEvent::IsDemo()) return;
    const Player& hero = *Player::instance;
    const int charge = ChargeOfAStrike(hero.GetKindOfWeaponNumber());
    if (charge == 0) return;

    chargingGage += charge;
    TF_Gage->opacity = 1;
    // Four axe strikes make exactly 100, and three staff strikes make 135 if nothing drains in
    // between. Further strikes still add to a full gauge, but isReady keeps the sound, the sparks
    // and the pulse from starting again.
    if (chargingGage >= kFull && !isReady) {
        isReady = true;
        Audio::Play(Sfx::ChargeReady);
        Generator::SpawnObj(Kind::Charged, hero.Position() + kSparksAboveTheHero);
        if (hero.SCRT_WeaponAbility) hero.SCRT_WeaponAbility->WeaponChargingColor();
        RestartRoutine(CO_ChargingReady, IE_ChargingReady());
    }
    DrawChargingGage();
}

void ChargingGageController::Reset() {
    RestartRoutine(CO_Reset, IE_Reset());
}

void ChargingGageController::ImmediatelyReset() {
    isReady = false;
    chargingGage = 0;
    DrawChargingGage();
}

void ChargingGageController::DrawChargingGage() {
    if (TF_Gage->opacity > 0 && chargingGage <= 0) HideGage();
    IMG_Fill->SetFillAmount(static_cast<float>(chargingGage) * 0.01f);
    // While the gauge is ready, its colour belongs to the pulse.
    if (!isReady) IMG_Fill->color = Palette::Cyan;
}

void ChargingGageController::HideGage() {
    StopRoutine(CO_ChargingReady);
    TF_Gage->opacity = 0;
    IMG_Fill->color = Palette::Cyan;
}

Routine ChargingGageController::IE_DecreaseChargingGage() {
    while (Player::instance->IsAlive()) {
        co_await WaitForSeconds(kDrainSeconds);
        // Drains one point per wait, at most about 50 a second, and pauses during an attack or
        // while the gauge is full.
        if (isReady || Player::instance->attackingNow || chargingGage <= 0) continue;
        --chargingGage;
        DrawChargingGage();
    }
}

// The charge stays until the special is over. Its first look comes a step later, since the spear's spin calls
// this before it marks him as attacking.
Routine ChargingGageController::IE_Reset() {
    isReady = false;
    HideGage();
    do {
        co_await NextStep;
    } while (Player::instance->attackingNow);
    // The old charge is still there during the wait, so a strike in that time can make the gauge
    // ready again. This second clearing undoes that.
    isReady = false;
    chargingGage = 0;
    DrawChargingGage();
}

// The full gauge pulses gold, and the first time it fills, the hint says what it is for.
Routine ChargingGageController::IE_ChargingReady() {
    if (Saved::firstPlay.Get() <= Saved::kSwipeTaught && Player::instance->IsAlive() && !TouchEvent::IsDemo()) {
        // Saved before the hint is shown, so a hint that is cut short does not come back.
        Saved::firstPlay.Set(Saved::kChargeTaught);
        co_await GM::IE_ShowHint(GM::Hint::Charge);
    }
    for (float phase = 0; isReady; phase += Time::UnscaledDeltaTime() * kPulsesPerSecond) {
        IMG_Fill->color = Lerp(Palette::Gold, Palette::Ivory, 0.5f + 0.5f * std::sin(phase * 2 * kPi));
        co_await NextFrame;
    }
}

}  // namespace game
