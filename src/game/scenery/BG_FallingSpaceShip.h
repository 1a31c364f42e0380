#pragma once

#include "game/Game.h"

namespace game {

/// A burning wreck that falls through the sky again and again. The larger it is, the faster and louder.
class BG_FallingSpaceShip : public Component {
public:
    /// Seconds before the first pass.
    int startTime = 0;

    void Start() override;

private:
    void Init();
    Routine Move();

    float rnd = 1;
    Vec2 vel;
};

}  // namespace game
