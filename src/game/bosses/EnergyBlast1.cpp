/*
 * Raises one column: Init sets its width, side, power and upward push and hides its parts, then a
 * routine shows the warning, the column and the shake in turn.
 */
#include "game/bosses/EnergyBlast1.h"

#include "game/core/Cam.h"
#include "game/core/Impacts.h"
#include "game/core/Layers.h"
#include "game/core/YieldInstructionCache.h"

namespace game {

void EnergyBlast1::Init(const Spawn& spawn) {
    tf->SetLocalScale({spawn[0], 1});
    TakeSide(spawn.As<Layer>(2));
    SCRT_AttackInfo->power = spawn.Int(1);
    SCRT_AttackInfo->force = {0, 30};
    col->SetEnabled(false);
    GO_Warning->SetActive(false);
    GO_Column->SetActive(false);
    StartRoutine(IE_Show());
}

Routine EnergyBlast1::IE_Show() {
    // Only a hostile column gives notice, 0.6 seconds in all; any other rises at once.
    if (IsHostile()) {
        GO_Warning->SetActive(true);
        co_await WaitForSeconds(0.5f);
        GO_Warning->SetActive(false);
        co_await WaitForSeconds(0.1f);
    }
    GO_Column->SetActive(true);
    at->Play("EnergyBlastShow", 0);
    Impacts::CrackGround(tf->Position().x);
    Cam::Shake(0.1f, 1.5f);
}

}  // namespace game
