/*
 * Raises a bubble by writing the hero's defence state, then runs two routines side by side. One
 * keeps the bubble on its target until `Holds` fails and then plays the breaking; the other ends
 * it when its seconds are up. Both hand the state back through `EndProtection`, which acts only
 * for the newest shield.
 */
#include "game/attacks/LightningShield.h"

#include "game/core/Audio.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kGraceSeconds = 0.5f;
constexpr float kShardSeconds = 1.5f;

}  // namespace

void LightningShield::Init(const Spawn& spawn) {
    // From here `Holds` fails for an older shield, which breaks at its next step, and its
    // `EndProtection` leaves the state to this one.
    newest_ = this;
    Player::instance->defenseType = Defense::LightningShield;
    ShowBroken(false);
    Audio::Play(Sfx::ShieldUp);
    StartRoutine(IE_Show(spawn.target));
    StartRoutine(IE_DestroyShieldTimer(spawn[0]));
}

Routine LightningShield::IE_Show(Ref<Transform> TF_Target) {
    while (TF_Target && Holds()) {
        tf->SetPosition(TF_Target->Position());
        co_await NextStep;
    }

    ShowBroken(true);
    Audio::Play(Sfx::ShieldShatter);
    // The state is left as it is for this half second, so the hero stays covered just after the
    // break. The shards then lie for another 1.5 seconds without protecting him.
    co_await WaitForSeconds(kGraceSeconds);
    EndProtection();
    co_await WaitForSeconds(kShardSeconds);
    Object().SetActive(false);
}

Routine LightningShield::IE_DestroyShieldTimer(float duration) {
    co_await WaitForSeconds(duration);
    EndProtection();
    Object().SetActive(false);
}

void LightningShield::ShowBroken(bool broken) {
    GO_Shield->SetActive(!broken);
    GO_BrokenShield->SetActive(broken);
}

bool LightningShield::Holds() const {
    const Player& hero = *Player::instance;
    return newest_ == this && hero.IsAlive() && hero.defenseType == Defense::LightningShield;
}

// It ends only the states that it began: not a newer shield, nor the safety that follows a hit or a victory.
void LightningShield::EndProtection() {
    Defense& state = Player::instance->defenseType;
    if (newest_ == this && (state == Defense::LightningShield || state == Defense::BrokenShield)) {
        state = Defense::Normal;
    }
}

}  // namespace game
