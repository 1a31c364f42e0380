/*
 * An upright box kept as its two corners, whose tests count the edges as inside.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct Rect {
    Vec2 min;
    Vec2 max;

    // A negative size would put `min` beyond `max`, and `Contains` would then refuse every point.
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // Boxes that only touch count as overlapping.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
