#pragma once

#include <span>

#include "engine/draw/DrawList.h"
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

    /// Starts an empty picture of this many pixels.
    void Begin(Vec2 screenSize);
    /// From now on this rectangle fills the screen.
    void LookAt(const Rect& view);
    const DrawList& Result() const { return list_; }

    /// What can be seen, for those that repeat or leave out their pieces.
    Rect View() const { return clips_.back(); }

    /// `placement` takes the units of the drawing to those of the painter.
    void Draw(const Sprite& sprite, const Affine& placement, Color color = kWhite, Blend blend = Blend::Normal);

    /// Stretches a part of a picture, given as `Vertex::uv` is, over a rectangle that `placement` then places.
    void DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, const Affine& placement,
                  Color color = kWhite, Blend blend = Blend::Normal);

    /// A ribbon whose vertices alternate between its two edges. With no picture it is plain colour.
    void DrawStrip(const Sprite* sprite, std::span<const Vertex> vertices, Blend blend = Blend::Normal);

    /// A convex shape, as a fan around its first vertex. With no picture it is plain colour.
    void DrawFan(const Sprite* sprite, std::span<const Vertex> vertices, Blend blend = Blend::Normal);

    /// The page may be shown soon, though nothing shows it yet.
    void Foresee(std::size_t page);

    /// Until the matching pop, only what lies inside the rectangle is drawn.
    void PushClip(const Rect& clip);
    void PopClip();

private:
    enum class Shape { Strip, Fan };

    void DrawShape(Shape shape, const Sprite* sprite, std::span<const Vertex> vertices, Blend blend);
    bool CanBeSeen(std::span<const Vertex> vertices) const;
    const Sprite::Copy& SharpestCopy(const Sprite& sprite, std::span<const Vertex> vertices) const;
    Sprite::Copy PlainColor() const;
    DrawList::Batch& BatchFor(std::size_t page);
    Vec2 ToPixels(Vec2 point) const;

    DrawList list_;
    Vec2 screenSize_;
    Rect view_;
    Vec2 pixelsPerUnit_;
    /// The view, then each clip inside the one before it.
    std::vector<Rect> clips_;
};

}  // namespace engine
