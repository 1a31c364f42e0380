/*
 * Draws an image as convex patches. Draw makes one patch of the shown box, or up to nine for a
 * sliced sprite, and Brush cuts each to the filled part with half planes. Paint then colours the
 * vertices, places them on the canvas and passes them on as a fan. Cutting happens in the object's
 * own space, before the placement. Fill and gradient are measured on the whole box, so they run
 * unbroken across the nine cells.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;

    // Positive on the chosen side and 0 on the line. It is a true distance only if the normal has
    // length 1, which the fading edge in PaintFilled relies on.
    float Depth(Vec2 position) const { return Dot(position - point, normal); }
};

/// A convex piece of the picture: a rectangle, and what a few cuts leave of it.
class Patch {
public:
    // The corners go round the box in order, since Inside takes each vertex and the next one as an
    // edge.
    Patch(const Rect& box, const Rect& uv) {
        Add({box.min, uv.min});
        Add({{box.max.x, box.min.y}, {uv.max.x, uv.min.y}});
        Add({box.max, uv.max});
        Add({{box.min.x, box.max.y}, {uv.min.x, uv.max.y}});
    }

    std::span<Painter::Vertex> Vertices() { return std::span(vertices_).first(count_); }

    Patch Inside(const HalfPlane& side) const {
        Patch rest;
        for (std::size_t i = 0; i < count_; ++i) {
            const Painter::Vertex& from = vertices_[i];
            const Painter::Vertex& to = vertices_[(i + 1) % count_];
            const float fromDepth = side.Depth(from.position);
            const float toDepth = side.Depth(to.position);
            if (fromDepth >= 0) rest.Add(from);
            // Strictly below 0, because a vertex right on the line has been kept above and must
            // not be added twice.
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 give t = 3 / 4, so the new vertex lies three quarters of the
                // way along the edge.
                const float t = fromDepth / (fromDepth - toDepth);
                rest.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
            }
        }
        return rest;
    }

private:
    Patch() = default;

    void Add(const Painter::Vertex& vertex) {
        if (count_ < vertices_.size()) vertices_[count_++] = vertex;
    }

    // Each cut of a convex shape adds at most one vertex. No patch is cut more than twice here, so
    // 6 of the 8 places are enough.
    std::array<Painter::Vertex, 8> vertices_;
    std::size_t count_ = 0;
};

/// Paints the patches of one image, as far as it is filled.
struct Brush {
    Painter& painter;
    const Image& image;
    const Affine& placement;
    Rect box;
    Color color;

    void PaintFilled(const Patch& patch) const {
        if (image.FillAmount() == 1) return Paint(patch);
        if (image.fill == Image::Fill::ClockwiseFromTop) return PaintSector(patch);

        // The last pixel fades out, or a leaning end would be jagged.
        const HalfPlane filled = FilledSide();
        // One screen pixel in the object's own units. Draw has already turned away a y axis of
        // zero, which would divide by 0 here.
        const float pixel = 1 / (placement.yAxis.Length() * Canvas::PixelsPerUnit());
        const HalfPlane solid{filled.point + filled.normal * pixel, filled.normal};
        Paint(patch.Inside(solid));
        // The strip between the two lines, one pixel wide. Its alpha falls from 1 at the solid
        // part to 0 at the end of the fill.
        Patch fringe = patch.Inside(filled).Inside({solid.point, -solid.normal});
        for (Painter::Vertex& vertex : fringe.Vertices())
            vertex.color.a = Clamp01(filled.Depth(vertex.position) / pixel);
        Paint(fringe);
    }

    HalfPlane FilledSide() const {
        const float amount = image.FillAmount();
        if (image.fill == Image::Fill::FromBottom) return {Lerp(box.min, box.max, amount), {0, -1}};

        const float lean = image.leaningFill ? kLean : 0;
        const float sign = image.fill == Image::Fill::FromLeft ? 1 : -1;
        // The line's travel is shortened by the lean, so that from the left it passes through the
        // bottom left corner at 0 and the top right one at 1. A leaning box of 200 by 50 gives 200
        // - 10.63 = 189.37.
        const float length = box.Size().x - box.Size().y * lean;
        return {box.Centre() + Vec2{sign * length * (amount - 0.5f), 0}, Vec2{-1, lean}.Normalized() * sign};
    }

    // A sector of more than half a turn is not convex, so each half is cut by itself.
    void PaintSector(const Patch& patch) const {
        // The normal stands at a right angle to the hand. At a fill of 0.25 its angle is 180 - 90
        // = 90, which leaves the upper part of the right half.
        const HalfPlane behindHand{box.Centre(), Vec2::FromAngle(180 - 360 * image.FillAmount())};
        const Patch rightHalf = patch.Inside({box.Centre(), {1, 0}});
        if (image.FillAmount() <= 0.5f) return Paint(rightHalf.Inside(behindHand));
        Paint(rightHalf);
        Paint(patch.Inside({box.Centre(), {-1, 0}}).Inside(behindHand));
    }

    void Paint(Patch patch) const {
        if (patch.Vertices().size() < 3) return;
        for (Painter::Vertex& vertex : patch.Vertices()) {
            // Worked out before the position is replaced below, because the box is in the object's
            // own space.
            const float height = (vertex.position.y - box.min.y) / box.Size().y;
            vertex.color = vertex.color * color * Lerp(image.gradient.bottom, image.gradient.top, height);
            vertex.position = placement.Point(vertex.position);
        }
        painter.DrawFan(image.sprite, patch.Vertices(), image.blend);
    }
};

/// The lines that cut a rectangle into nine, as the corners along its diagonal.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 border) {
    return {rect.min, rect.min + border, rect.max - border, rect.max};
}

Rect Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

Rect Image::ShownBox() const {
    const Rect box = Box();
    if (fit != Fit::KeepAspect || !sprite) return box;
    const Vec2 drawn = sprite->bounds.Size();
    // The smaller ratio wins: a drawing of 100 by 50 in a box of 300 by 100 is scaled by 2, not 3,
    // and shown at 200 by 100.
    return Rect::Around(box.Centre(), drawn * std::min(box.Size().x / drawn.x, box.Size().y / drawn.y));
}

// In a box too small for them the borders shrink together, so that the corners keep their shape.
Vec2 Image::ShownBorder(Vec2 size) const {
    // Without a border height, a drawing 40 high in a box 60 high scales its side borders by 1.5,
    // or by less if both would not fit the width.
    const float scale = border.y > 0 ? std::min(1.f, size.y / (2 * border.y)) : size.y / sprite->bounds.Size().y;
    return border * (border.x > 0 ? std::min(scale, size.x / (2 * border.x)) : scale);
}

void Image::Draw(Painter& painter, const Affine& placement, Color tint) const {
    const Rect box = ShownBox();
    if (fillAmount_ == 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
    if (placement.yAxis == Vec2{} || !painter.View().Overlaps(placement.Bounds(box))) return;

    constexpr Rect kWholePicture{{0, 0}, {1, 1}};
    const Brush brush{painter, *this, placement, box, color * tint};
    if (fit != Fit::Slice || !sprite) return brush.PaintFilled({box, kWholePicture});

    const Vec2 drawn = sprite->bounds.Size();
    const auto cuts = Cuts(box, ShownBorder(box.Size()));
    const auto uvCuts = Cuts(kWholePicture, {border.x / drawn.x, border.y / drawn.y});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Cell(cuts, column, row);
            // Cells can be empty: with no border height, the top and bottom rows are.
            if (cell.Size().x > 0 && cell.Size().y > 0) brush.PaintFilled({cell, Cell(uvCuts, column, row)});
        }
    }
}

}  // namespace engine
