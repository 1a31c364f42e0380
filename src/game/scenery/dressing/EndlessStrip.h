#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "game/Game.h"

namespace game {

/// A picture whose ends match, repeated to either side of its object as far as can be seen.
class EndlessStrip : public Renderer {
public:
    const Sprite* sprite = nullptr;

    void Draw(Painter& painter) const override;
};

}  // namespace game
