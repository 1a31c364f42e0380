/*
 * Moves a marker onto its target at every step, and switches it off once the target is gone or the
 * time is up.
 */
#include "game/attacks/StunMarkers.h"

#include "game/core/Audio.h"

namespace game {

void StunMarker::Init(const Spawn& spawn) {
    // The end is a moment on the clock: begun at 10 with 3 seconds, it ends at 13.
    StartRoutine(IE_Follow(spawn.target, Time::Now() + spawn[0]));
}

Routine StunMarker::IE_Follow(Ref<Transform> TF_Target, double endTime) {
    while (TF_Target && Time::Now() < endTime) {
        tf->SetPosition(PlaceOn(TF_Target->Position()));
        co_await NextStep;
    }
    Object().SetActive(false);
}

void LightningStunEffect::Init(const Spawn& spawn) {
    Audio::Play(Sfx::Sizzle);
    StunMarker::Init(spawn);
}

}  // namespace game
