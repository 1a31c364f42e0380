#pragma once

#include "engine/ui/Canvas.h"
#include "game/core/Calc.h"

namespace game {

/// Where a point of the stage lies on the canvas, but no nearer to its edges than `margin`.
inline Vec2 PlaceOnCanvas(Vec2 worldPoint, Vec2 margin) {
    const Vec2 point = Calc::WorldPosToCanvasPos(worldPoint);
    const Vec2 limit = Canvas::kSize / 2 - margin;
    return {std::clamp(point.x, -limit.x, limit.x), std::clamp(point.y, -limit.y, limit.y)};
}

}  // namespace game
