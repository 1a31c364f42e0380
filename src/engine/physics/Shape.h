#pragma once

#include "engine/math/Rect.h"

namespace engine {

/// A box at any angle, which has no radius, or a circle, which has no size.
struct Shape {
    Vec2 centre;
    /// The unit vector along the box's width.
    Vec2 axis{1, 0};
    Vec2 halfSize;
    float radius = 0;

    /// How far the shape extends from its centre along a unit vector.
    float Reach(Vec2 direction) const {
        return std::abs(Dot(axis, direction)) * halfSize.x + std::abs(Cross(axis, direction)) * halfSize.y + radius;
    }

    Rect Bounds() const {
        const Vec2 reach{Reach({1, 0}), Reach({0, 1})};
        return {centre - reach, centre + reach};
    }
};

/// Whether `a` touched `b` anywhere on the straight `stride` that brought it to where it is.
bool Touched(const Shape& a, const Shape& b, Vec2 stride = {});

}  // namespace engine
