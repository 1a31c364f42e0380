/*
 * Runs the life of a trap as one timed routine: it lies idle for 2 seconds, arms, pulses for 30,
 * winds down and switches off its parent object. The routine never switches the field on itself;
 * the pulse's clip does so through `ColSwitch`.
 */
#include "game/attacks/ShockStunTrap.h"

#include "game/core/Audio.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kSecondsToArm = 2;
constexpr float kSecondsArmed = 30;
constexpr float kSecondsWindingDown = 0.5f;

}  // namespace

void ShockStunTrap::Init(const Spawn& spawn) {
    // The object is pooled, and the last life ended with the clip still pulsing, so picture, clip,
    // glow and field are put back before anything else.
    Rest();
    rb->SetVelocity(spawn.Point(0));
    SCRT_AttackInfo->power = spawn.Int(2);
    SCRT_AttackInfo->time = spawn[3];
    SCRT_AttackInfo->chance = 100;
    StartRoutine(IE_ActiveTimer());
}

void ShockStunTrap::ColSwitch(int on) {
    col->SetEnabled(on != 0);
    // The sound belongs to the switching on, so it is heard once for each pulse and not twice.
    if (on != 0) Audio::Play(Sfx::TrapThrum);
}

Routine ShockStunTrap::IE_ActiveTimer() {
    co_await WaitForSeconds(kSecondsToArm);
    ShowArmed(true);
    Audio::Play(Sfx::TrapClick);
    co_await WaitForSeconds(0.1f);

    GO_Glow->SetActive(true);
    at->Play("ShockStunTrapShow", 0);
    co_await WaitForSeconds(kSecondsArmed);

    // It looks spent, but the pulse goes on to the end: an enemy who steps on it now is still caught.
    ShowArmed(false);
    GO_Glow->SetActive(false);
    Audio::Play(Sfx::TrapClick);
    co_await WaitForSeconds(kSecondsWindingDown);
    GO_Parent->SetActive(false);
}

void ShockStunTrap::ShowArmed(bool armed) {
    SR_IMG_ShockStunTrap->sprite =
        Sprites::instance->etcSpriteList[armed ? Sprites::Etc::ArmedTrap : Sprites::Etc::IdleTrap];
}

void ShockStunTrap::Rest() {
    ShowArmed(false);
    at->Play("Wait", 0);
    GO_Glow->SetActive(false);
    col->SetEnabled(false);
}

}  // namespace game
