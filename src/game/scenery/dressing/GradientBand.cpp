#include "game/scenery/dressing/GradientBand.h"

#include "engine/draw/Painter.h"

namespace game {

void GradientBand::Draw(Painter& painter) const {
    const Rect view = painter.View();
    const float base = tf->Position().y;
    std::array<Painter::Vertex, 2 * kStopCount> strip;
    auto vertex = strip.begin();
    for (const Stop& stop : stops) {
        *vertex++ = {{view.min.x, base + stop.y}, {}, stop.color};
        *vertex++ = {{view.max.x, base + stop.y}, {}, stop.color};
    }
    painter.DrawStrip(nullptr, strip);
}

}  // namespace game
