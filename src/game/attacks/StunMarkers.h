#pragma once

#include "game/core/Spawn.h"

namespace game {

/// The sign of a stun, which stays on its target until the stun is over or the target is gone. Value: its seconds.
class StunMarker : public Component, public Spawnable {
public:
    void Init(const Spawn& spawn) override;

protected:
    StunMarker() : Spawnable(1, Target::Needed) {}

    virtual Vec2 PlaceOn(Vec2 target) const { return target; }

private:
    Routine IE_Follow(Ref<Transform> TF_Target, double endTime);
};

/// Stars that circle. They stay above the floor, even on a body that has sunk into it.
class ShockStunRing : public StunMarker {
    Vec2 PlaceOn(Vec2 target) const override { return {target.x, std::max(target.y, 0.f)}; }
};

/// Arcs that sizzle.
class LightningStunEffect : public StunMarker {
public:
    void Init(const Spawn& spawn) override;
};

}  // namespace game
