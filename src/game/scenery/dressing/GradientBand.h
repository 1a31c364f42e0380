#pragma once

#include <vector>

#include "engine/draw/Renderer.h"
#include "game/Game.h"

namespace game {

/// Colours that blend into each other from top to bottom, across the whole width of the view.
class GradientBand : public Renderer {
public:
    struct Stop {
        /// Above the object.
        float y = 0;
        Color color;
    };

    /// From the top down.
    std::vector<Stop> stops;

    void Draw(Painter& painter) const override;
};

}  // namespace game
