#pragma once

#include "game/fighters/ThrownWeapon.h"

namespace game {

/// The thrown war hammer. It flies out, bounces along the floor and homes back to the hero's hand, where he
/// catches it and holds it again. Each bounce takes a point from its blows.
class ThrowingWeapon2 : public ThrownWeapon {
public:
    static constexpr float kSpeed = 50;

private:
    Routine Flight() override;
    float FlyingTimeFor(float speed) const override;
    /// The power of the next hit.
    int HitPower() const;

    Routine CheckInTheScreen();
    void BounceGround();
    bool Caught();

    int bounceCount = 0;
    int power = 0;
};

}  // namespace game
