#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "game/Game.h"

namespace game {

/// Twinkling stars around its object, which thin out and fade toward the horizon.
class StarField : public Renderer {
public:
    const Sprite* sprite = nullptr;
    /// No star shines below this height.
    float lowestY = 0;

    void Draw(Painter& painter) const override;
};

}  // namespace game
