#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

namespace game {

/// A bomb carrier. From the moment that it is placed, it sweeps across the top of the view, turning just beyond
/// either edge, and drops a bomb every two seconds.
class MechBombGenerator : public Component {
public:
    Rigidbody* rb = nullptr;

    void OnEnable() override;
    /// In degrees: -90 drops the bomb straight down; -30, 30 and 360 send it down, up or level to the side that it
    /// faces; 0 throws it level. Any other angle lets it fall.
    void ShootMechBomb(int angle);

private:
    Routine IE_Moving();
    Routine IE_Shoot();
    Vec2 BombVelocity(int angle) const;

    float mechBombGeneratorMoveSpeed = 0;
    float mechBombMoveSpeed = 0;
    float attackPower = 0;
};

}  // namespace game
