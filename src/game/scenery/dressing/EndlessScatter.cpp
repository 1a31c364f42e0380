#include "game/scenery/dressing/EndlessScatter.h"

#include "engine/draw/Painter.h"

namespace game {
namespace {

/// How far a picture may stand from the middle of its cell, as a share of the cell.
constexpr float kStray = 0.28f;
/// No picture reaches further than this from its cell.
constexpr float kOverhang = 14;

}  // namespace

void EndlessScatter::Draw(Painter& painter) const {
    const Rect view = painter.View();
    const Vec2 origin = tf->Position();
    const auto cellAt = [&](float x) { return std::lround((x - origin.x) / spacing); };
    const long count = std::ssize(pictures);

    for (long cell = cellAt(view.min.x - kOverhang); cell <= cellAt(view.max.x + kOverhang); ++cell) {
        RandomSource dice(static_cast<std::uint64_t>(cell));
        const float x = (cell + dice.Float(-kStray, kStray)) * spacing;
        const float y = dice.Float(0, largestLift);
        const float scale = dice.Float(smallestScale, 1) / kArtUnitsPerWorldUnit;
        // In turn rather than by chance, so that no picture stands next to its twin.
        const Sprite& picture = *pictures[(cell % count + count) % count];
        painter.Draw(picture, Affine::From(origin + Vec2{x, y}, 0, {scale, scale}), ShownColor());
    }
}

}  // namespace game
