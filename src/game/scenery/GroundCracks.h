#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/core/YieldInstructionCache.h"

namespace game {

/// Walks an effect along the floor, to the right, for as long as its object is on.
class GroundCracks : public Component {
public:
    ParticleSystem* ps = nullptr;

    void Start() override { StartRoutine(IE_Test()); }

private:
    static constexpr float kStride = 3;
    static constexpr float kStrideSeconds = 0.1f;

    Routine IE_Test() {
        while (true) {
            tf->SetPosition({tf->Position().x + kStride, 0});
            co_await WaitForSeconds(kStrideSeconds);
            ps->Play();
        }
    }
};

}  // namespace game
