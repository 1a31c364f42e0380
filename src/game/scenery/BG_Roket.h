#pragma once

#include "game/Game.h"

namespace game {

/// A rocket that rises from behind the horizon, one launch after another.
class BG_Roket : public Component {
public:
    /// Seconds before the first launch.
    int startTime = 0;

    void Start() override;

private:
    void Init();
    Routine Move();

    /// The size. Small rockets are far away, and so slower.
    float rnd = 1;
};

}  // namespace game
