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

// The Korean and Japanese typefaces have one weight. Copies this many ems apart make it a heavier one.
constexpr char32_t kFirstOfOneWeight = 0x3000;
constexpr float kThickening = 0.009f;

constexpr std::array<Vec2, 1> kInPlace{};

/// Draws a letter once for each shift.
void DrawLetter(Painter& painter, const TextLayout::Piece& piece, const Affine& placement, float lean, Color color,
                std::span<const Vec2> shifts) {
    const auto [face, glyph] = piece.found;
    if (!glyph || glyph->imageCount == 0) return;

    const auto& image = face->ImageFor(*glyph, piece.size * placement.yAxis.Length() * Canvas::PixelsPerUnit());
    const Affine em{{piece.size, 0}, Vec2{lean, 1} * piece.size, piece.pen - Vec2{kLeanPivot * lean * piece.size, 0}};
    for (const Vec2 shift : shifts) {
        painter.DrawPart(*face->Sheet(), image.uv, image.box, placement * Affine{.origin = shift} * em, color);
    }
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
    const auto pieces = Layout().Pieces();
    const float lean = style.leans ? kLean : 0;
    tint.a *= color.a;

    if (outline > 0) {
        // Where several copies overlap, they add up to the opacity of the text.
        const Color rim = outlineColor.WithAlpha(1 - std::pow(1 - Clamp01(outlineColor.a * tint.a), 1 / kRimOverlap));
        std::array<Vec2, kRimCopies> ring;
        for (int i = 0; i < kRimCopies; ++i) ring[i] = Vec2::FromAngle(360.f / kRimCopies * i) * outline;
        for (const TextLayout::Piece& piece : pieces) DrawLetter(painter, piece, placement, lean, rim, ring);
    }
    for (const TextLayout::Piece& piece : pieces) {
        const Color ink = piece.color.value_or(color).WithAlpha(1) * tint;
        if (style.weight == FontWeight::ExtraBold && piece.code >= kFirstOfOneWeight) {
            const float step = kThickening * piece.size;
            const std::array<Vec2, 4> square{{{-step, -step}, {step, -step}, {step, step}, {-step, step}}};
            DrawLetter(painter, piece, placement, lean, ink, square);
        } else {
            DrawLetter(painter, piece, placement, lean, ink, kInPlace);
        }
    }
    // The pictures come last, so that the letters, which share a sheet, are drawn together.
    for (const TextLayout::Piece& piece : pieces) {
        if (piece.picture) DrawPicture(painter, piece, placement, tint);
    }
}

}  // namespace engine
