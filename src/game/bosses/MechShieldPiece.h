#pragma once

#include "game/attacks/Shot.h"

namespace game {

/// A plate of the mech shield, flung out when it bursts. Values: the angle in degrees, the speed, the power, and a
/// fourth that it does not read.
class MechShieldPiece : public Shot {
public:
    MechShieldPiece() : Shot(4) {}

    void Init(const Spawn& spawn) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IE_DeActiveTimer();
};

}  // namespace game
