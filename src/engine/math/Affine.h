#pragma once

#include "engine/math/Rect.h"

namespace engine {

/// A placement in the plane: where the two axes and the origin of a local space lie in the outer one.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = Vec2::FromAngle(degrees);
        return {right * scale.x, right.Perpendicular() * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    constexpr bool IsMirrored() const { return Cross(xAxis, yAxis) < 0; }

    /// The upright box around a local rectangle.
    Rect Bounds(const Rect& local) const {
        const Vec2 size = local.Size();
        return Rect::Around(Point(local.Centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                    std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }

    /// The local point that lands on `outer`. A space squashed flat has none, and gives its origin.
    constexpr Vec2 InversePoint(Vec2 outer) const {
        const float area = Cross(xAxis, yAxis);
        if (area == 0) return {};
        const Vec2 offset = outer - origin;
        return Vec2{Cross(offset, yAxis), Cross(xAxis, offset)} / area;
    }

    /// Places `inner` inside this space.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace engine
