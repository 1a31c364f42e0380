#pragma once

#include "game/core/YieldInstructionCache.h"

namespace game {

/// Switches its object off a while after it was switched on, which hands an effect back to the pool.
class OnlyOnEnableForObject : public Component {
public:
    /// In seconds. 0 stands for one second.
    float deActiveTimer = 0;

    void OnEnable() override { StartRoutine(IE_DeActive()); }

private:
    Routine IE_DeActive() {
        const float seconds = deActiveTimer == 0 ? 1 : deActiveTimer;
        co_await WaitForSeconds(seconds);
        Object().SetActive(false);
    }
};

}  // namespace game
