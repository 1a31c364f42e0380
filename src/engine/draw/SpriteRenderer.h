#pragma once

#include <optional>

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    /// How a picture fills a `size` that is not its own.
    enum class Fit {
        Stretch,
        Tile,
        /// The corners keep their size and the rest stretches, so that a rim stays crisp.
        Slice,
    };

    /// None draws nothing.
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Normal;
    /// In world units. When set, the picture fills a rectangle of this size around the object.
    std::optional<Vec2> size;
    Fit fit = Fit::Stretch;
    /// The side of a sliced picture's corners, in the units of its drawing.
    float border = 0;

    /// The upright box around the picture in the world.
    Rect Bounds() const;

    void Draw(Painter& painter) const override;

private:
    /// In the object's own space.
    Rect Box() const;
    void DrawTiles(Painter& painter, const Affine& placement, Color shown) const;
    void DrawSlices(Painter& painter, const Affine& placement, Color shown) const;
};

}  // namespace engine
