#include "game/attacks/EnergeBall.h"

#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

constexpr int kStrikes = 6;
constexpr float kSecondsBetweenStrikes = 0.5f;

}  // namespace

void EnergeBall::Init(const Spawn& spawn) {
    Launch(spawn.Point(0));
    SCRT_AttackInfo->power = spawn.Int(2);
    SCRT_AttackInfo->force = rb->Velocity();
    StartRoutine(Show());
}

Routine EnergeBall::Show() {
    for (int strike = 0; strike < kStrikes; ++strike) {
        // Off and on again, the collider enters anew every hit box that it is in.
        col->SetEnabled(false);
        col->SetEnabled(true);
        co_await WaitForSeconds(kSecondsBetweenStrikes);
    }
    DeActive();
}

}  // namespace game
