#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "game/Game.h"

namespace game {

/// A far ship that crosses the sky from left to right, and comes back as another.
class BG_FlyingSpaceShip : public Component {
public:
    SpriteRenderer* sr = nullptr;
    /// Seconds before the first pass.
    int startTime = 0;

    void Start() override;

private:
    void Init();
    Routine Move();

    /// The size. Small ships are far away, and so slower.
    float rnd = 1;
    Vec2 vel;
};

}  // namespace game
