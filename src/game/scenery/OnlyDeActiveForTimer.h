#pragma once

#include "game/core/YieldInstructionCache.h"
#include "game/scenery/OnlyDeActiveForAnim.h"

namespace game {

/// Switches an object off `timer` seconds after its own was switched on.
class OnlyDeActiveForTimer : public OnlyDeActiveForAnim {
public:
    float timer = 0;

    void OnEnable() override { StartRoutine(IE_DeActive(timer)); }

private:
    Routine IE_DeActive(float seconds) {
        co_await WaitForSeconds(seconds);
        DeActive();
    }
};

}  // namespace game
