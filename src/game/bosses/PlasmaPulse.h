#pragma once

#include "game/attacks/Shot.h"

namespace game {

/// The gunner's pulse: it slows as it flies, and bursts into lightning balls, or at once if it sinks too low.
/// Values: layer, power, velocity x and y, stun chance, stun seconds.
class PlasmaPulse : public Shot {
public:
    PlasmaPulse() : Shot(6) {}

    /// The spikes that show the ways in which it will burst: the diagonals, and the lines along and across.
    GameObject* GO_Diagonals = nullptr;
    GameObject* GO_Axes = nullptr;

    void Init(const Spawn& spawn) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SetShootType();
    Routine CO_CheckDistance();
    void Burst();

    float lightningBallSpeed_ = 0;
    /// Slower than this, it bursts.
    float linerDrag_ = 0;
    std::span<const Vec2> directions_;
};

}  // namespace game
