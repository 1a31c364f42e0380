/*
 * Covers the width of the view with copies of one picture, worked out afresh from the view at each
 * draw, so nothing is stored.
 */
#include "game/scenery/dressing/EndlessStrip.h"

#include "engine/draw/Painter.h"

namespace game {

void EndlessStrip::Draw(Painter& painter) const {
    if (!sprite) return;

    const Rect view = painter.View();
    const Vec2 origin = tf->Position();
    const float width = sprite->bounds.Size().x / kArtUnitsPerWorldUnit;
    const float bottom = origin.y + sprite->bounds.min.y / kArtUnitsPerWorldUnit;
    const float top = origin.y + sprite->bounds.max.y / kArtUnitsPerWorldUnit;
    const Color tint = ShownColor();

    // Neighbours share the very same edge, so that no rounding can open a crack between them.
    float left = origin.x + std::floor((view.min.x - origin.x) / width) * width;
    // With the object at 0, a width of 10 and a view from -23 to 5, left starts at floor(-2.3) *
    // 10 = -30, and quads begin at -30, -20, -10 and 0.
    while (left < view.max.x) {
        const float right = left + width;
        const Painter::Vertex quad[] = {{{left, bottom}, {0, 0}, tint},
                                        {{left, top}, {0, 1}, tint},
                                        {{right, bottom}, {1, 0}, tint},
                                        {{right, top}, {1, 1}, tint}};
        painter.DrawStrip(sprite, quad);
        left = right;
    }
}

}  // namespace game
