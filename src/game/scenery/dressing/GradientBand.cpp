/*
 * Draws one quad for each pair of neighbouring stops, so three stops make two blends.
 */
#include "game/scenery/dressing/GradientBand.h"

#include "engine/draw/Painter.h"

namespace game {

void GradientBand::Draw(Painter& painter) const {
    const Rect view = painter.View();
    const float base = tf->Position().y;
    // Starting at 1 keeps an empty list or a single stop out of the loop, where next - 1 is always
    // a valid index.
    for (std::size_t next = 1; next < stops.size(); ++next) {
        const Stop& upper = stops[next - 1];
        const Stop& lower = stops[next];
        const Painter::Vertex quad[] = {{{view.min.x, base + upper.y}, {}, upper.color},
                                        {{view.max.x, base + upper.y}, {}, upper.color},
                                        {{view.min.x, base + lower.y}, {}, lower.color},
                                        {{view.max.x, base + lower.y}, {}, lower.color}};
        painter.DrawStrip(nullptr, quad);
    }
}

}  // namespace game
