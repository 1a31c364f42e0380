/*
 * Shows a random crack, mirrored or not, then fades it out over half a second and switches the
 * object off.
 */
#include "game/scenery/GroundCrack.h"

#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kStaySeconds = 3;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void GroundCrack::OnEnable() {
    sr->sprite = Sprites::instance->groundCrackSpriteList[Random::Int(0, kPictureCount)];
    sr->tf->SetLocalScale({Random::Sign(), 1});
    // The last fade ended at 0 or below, which would leave a reused mark invisible.
    sr->color.a = 1;
    StartRoutine(IE_Show());
}

Routine GroundCrack::IE_Show() {
    co_await WaitForSeconds(kStaySeconds);
    while (sr->color.a > 0) {
        co_await NextStep;
        sr->color.a -= Time::FixedDeltaTime() / kFadeSeconds;
    }
    Object().SetActive(false);
}

}  // namespace game
