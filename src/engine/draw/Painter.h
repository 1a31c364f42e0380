#pragma once

#include <span>

#include "engine/draw/Sprite.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"

namespace engine {

/// Additive light shares its batch with ordinary paint, so it costs no draw call.
enum class Blend { Normal, Additive };

/// Collects a frame's triangles, back to front. Points are in world units on the stage, and in canvas units there.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        /// Across the picture: (0, 0) is its bottom left corner and (1, 1) its top right.
        Vec2 uv;
        Color color;
    };

    /// What can be seen, for those that repeat or leave out their pieces.
    Rect View() const;

    /// `placement` takes the units of the drawing to those of the painter.
    void Draw(const Sprite& sprite, const Affine& placement, Color color = kWhite, Blend blend = Blend::Normal);

    /// A ribbon whose vertices alternate between its two edges. With no picture it is plain colour.
    void DrawStrip(const Sprite* sprite, std::span<const Vertex> vertices, Blend blend = Blend::Normal);

    /// A convex shape, as a fan around its first vertex. With no picture it is plain colour.
    void DrawFan(const Sprite* sprite, std::span<const Vertex> vertices, Blend blend = Blend::Normal);

    /// Until the matching pop, only what lies inside the rectangle is drawn.
    void PushClip(const Rect& clip);
    void PopClip();
};

}  // namespace engine
