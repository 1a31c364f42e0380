#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "game/Game.h"

namespace game {

/// An oval on the floor under its object, which shrinks and pales as the object rises.
class GroundShadow : public Renderer {
public:
    /// The width is in the object's own units.
    explicit GroundShadow(float width);

    void Draw(Painter& painter) const override;

private:
    const Sprite* sprite_ = Picture("fighter/shadow");
    float width_;
};

}  // namespace game
