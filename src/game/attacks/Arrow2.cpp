/*
 * Snaps the arrow to height 0, since the flying one may already have sunk below it, then marks the
 * ground there and switches itself off after a second.
 */
#include "game/attacks/Arrow2.h"

#include "game/core/Audio.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"

namespace game {

void Arrow2::Init(const Spawn& spawn) {
    const float x = tf->Position().x;
    tf->SetRotation(spawn[0]);
    tf->SetPosition({x, 0});
    Impacts::MarkGround(x);
    Audio::Play(Sfx::Boom);
    StartRoutine(IE_DeActiveTimer());
}

Routine Arrow2::IE_DeActiveTimer() {
    co_await WaitForSeconds(1);
    Object().SetActive(false);
}

}  // namespace game
