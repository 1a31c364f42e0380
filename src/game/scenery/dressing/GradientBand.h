#pragma once

#include <array>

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
    static constexpr std::size_t kStopCount = 6;

    /// From the top down.
    std::array<Stop, kStopCount> stops;

    void Draw(Painter& painter) const override;
};

}  // namespace game
