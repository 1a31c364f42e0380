#pragma once

#include "game/attacks/HomingMissile.h"

namespace game {

/// The hero's missile, which hunts whichever enemy is nearest. Values: launch angle, speed, power.
class HommingMagic2 : public HomingMissile {
public:
    HommingMagic2() : HomingMissile(3) {}

    void Init(const Spawn& spawn) override;

private:
    Routine CO_MovingMissle();
    const Transform* FindTarget() const;
};

}  // namespace game
