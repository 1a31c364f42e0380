#include "engine/ui/Label.h"

#include <array>

#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Letters lean about their middle, so that a leaning text stays centred.
constexpr float kLeanPivot = 0.34f;

// The rim is a ring of dark copies behind each letter, which needs no texels and can have any width.
constexpr int kRimCopies = 12;
constexpr float kRimOverlap = 4;

using Quad = std::array<Painter::Vertex, 4>;

/// Calls `paint(piece, quad)` for each letter, with its corners on the canvas.
template <class Paint>
void ForEachLetter(const TextLayout& layout, const Affine& placement, float lean, Paint paint) {
    const float pixelsPerUnit = placement.yAxis.Length() * Canvas::PixelsPerUnit();
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        if (!piece.found.glyph || piece.found.glyph->imageCount == 0) continue;
        const auto& image = piece.found.face->ImageFor(*piece.found.glyph, piece.size * pixelsPerUnit);
        const auto corner = [&](Vec2 em, Vec2 uv) {
            em.x += (em.y - kLeanPivot) * lean;
            return Painter::Vertex{placement.Point(piece.pen + em * piece.size), uv};
        };
        const auto& [box, uv] = std::pair{image.box, image.uv};
        paint(piece, Quad{corner(box.min, uv.min), corner({box.max.x, box.min.y}, {uv.max.x, uv.min.y}),
                          corner(box.max, uv.max), corner({box.min.x, box.max.y}, {uv.min.x, uv.max.y})});
    }
}

void DrawLetter(Painter& painter, const TextLayout::Piece& piece, Quad quad, Color color, Vec2 shift = {}) {
    for (Painter::Vertex& vertex : quad) {
        vertex.position += shift;
        vertex.color = color;
    }
    painter.DrawFan(piece.found.face->Sheet(), quad);
}

void DrawPicture(Painter& painter, const TextLayout::Piece& piece, const Affine& placement, Color color) {
    const Rect& bounds = piece.picture->bounds;
    const float scale = piece.size * TextLayout::kPictureBox.Size().y / std::max(bounds.Size().x, bounds.Size().y);
    const Vec2 centre = piece.pen + TextLayout::kPictureBox.Centre() * piece.size;
    painter.Draw(*piece.picture, placement * Affine::From(centre - bounds.Centre() * scale, 0, {scale, scale}), color);
}

}  // namespace

const TextLayout& Label::Layout() const {
    layout_.Set(text, style, Box());
    return layout_;
}

void Label::Draw(Painter& painter, const Affine& placement, Color tint) const {
    const TextLayout& layout = Layout();
    const float lean = style.leans ? kLean : 0;
    tint.a *= color.a;

    if (outline > 0) {
        // Where several copies overlap, they add up to the opacity of the text.
        const Color rim = outlineColor.WithAlpha(1 - std::pow(1 - Clamp01(outlineColor.a * tint.a), 1 / kRimOverlap));
        std::array<Vec2, kRimCopies> shifts;
        for (int i = 0; i < kRimCopies; ++i) {
            shifts[i] = placement.Direction(Vec2::FromAngle(360.f * static_cast<float>(i) / kRimCopies) * outline);
        }
        ForEachLetter(layout, placement, lean, [&](const TextLayout::Piece& piece, const Quad& quad) {
            for (const Vec2 shift : shifts) DrawLetter(painter, piece, quad, rim, shift);
        });
    }
    ForEachLetter(layout, placement, lean, [&](const TextLayout::Piece& piece, const Quad& quad) {
        DrawLetter(painter, piece, quad, piece.color.value_or(color).WithAlpha(1) * tint);
    });
    for (const TextLayout::Piece& piece : layout.Pieces()) {
        if (piece.picture) DrawPicture(painter, piece, placement, tint);
    }
}

}  // namespace engine
