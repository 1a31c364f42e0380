#pragma once

#include "game/attacks/Shot.h"

namespace game {

/// A magic shot that turns toward its prey, and pops when it meets a fighter or its fuse ends.
class HomingMissile : public Shot {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    /// How long most missiles keep their first course.
    static constexpr float kStraightSeconds = 0.3f;

    using Shot::Shot;

    void LightFuse(float seconds) { StartRoutine(ExplosionTimer(seconds)); }
    /// Makes the missile end on the floor, and far outside the view.
    void MindTheFloor(float floorLine) { StartRoutine(CO_CheckHitGround(floorLine)); }

    /// One step's share of the turn toward a point.
    void TurnToward(Vec2 point);
    /// Flies the way it points. The thrust goes with the length of a step, so slow motion all but stops a missile.
    void Cruise();
    /// Turns and cruises at every step from now on.
    Routine Chase(Ref<Transform> target);

    float speed_ = 0;
    float rotationSpeed_ = 0;

private:
    Routine ExplosionTimer(float seconds);
    Routine CO_CheckHitGround(float floorLine);
    void Burst();
};

}  // namespace game
