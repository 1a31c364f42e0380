#pragma once

#include "game/fighters/ThrownWeapon.h"

namespace game {

class WeaponAbility;

/// The thrown battle axe. It ricochets about the view until its time is up, then lands at its next hard bounce
/// as a weapon on the floor, which the hero may always take back.
class ThrowingWeapon3 : public ThrownWeapon {
public:
    static constexpr float kSpeed = 100;

    /// The weapon that it left on the floor, if it has landed.
    WeaponAbility* SCRT_WeaponAbility = nullptr;

private:
    Routine Flight() override;
    float FlyingTimeFor(float speed) const override;

    /// Says whether it landed.
    bool CheckBounce();
    bool BounceOffASide(float wall, float outward);
    void Ricochet(Vec2 at);
    void Drop();

    bool dropOn = false;
};

}  // namespace game
