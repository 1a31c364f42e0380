#pragma once

#include <SDL_rect.h>

#include "engine/math/Vec2.h"

namespace platform {

/// The largest 16:9 rectangle in the middle of a surface. The rest of the surface is bars.
class PlayView {
public:
    PlayView(int surfaceWidth, int surfaceHeight);

    /// In pixels from the surface's top left corner.
    const SDL_Rect& Area() const { return area_; }
    engine::Vec2 Size() const { return {static_cast<float>(area_.w), static_cast<float>(area_.h)}; }

    /// From pixels of the surface, y down, to pixels of the view, y up. A point on a bar goes to the nearest edge.
    engine::Vec2 FromSurface(engine::Vec2 pixel) const;
    engine::Vec2 ToSurface(engine::Vec2 point) const;

private:
    SDL_Rect area_;
};

}  // namespace platform
