#pragma once

#include "engine/draw/Renderer.h"
#include "game/core/data/Sprites.h"

namespace game {

/// Pictures strewn to either side of their object without end, one in each cell of a row. What a cell holds follows
/// from its number alone, so nothing is stored and whoever turns back finds the same view again.
class EndlessScatter : public Renderer {
public:
    Sprites::List pictures;
    /// The width of a cell.
    float spacing = 20;
    /// Each picture is lifted by up to this much.
    float largestLift = 0;
    /// Each picture is between this share of its size and its full size.
    float smallestScale = 1;

    void Draw(Painter& painter) const override;
};

}  // namespace game
