#include "engine/physics/Shape.h"

namespace engine {
namespace {

// Two boxes touch while no axis of either separates them. Each axis allows one stretch of the way back.
bool BoxesTouched(const Shape& a, const Shape& b, Vec2 stride) {
    float from = 0;
    float to = 1;
    for (const Vec2 axis : {a.axis, a.axis.Perpendicular(), b.axis, b.axis.Perpendicular()}) {
        const float reach = a.Reach(axis) + b.Reach(axis);
        const float distance = Dot(a.centre - b.centre, axis);
        const float travel = Dot(stride, axis);
        if (travel == 0) {
            if (std::abs(distance) > reach) return false;
            continue;
        }
        const float one = (distance - reach) / travel;
        const float other = (distance + reach) / travel;
        from = std::max(from, std::min(one, other));
        to = std::min(to, std::max(one, other));
    }
    return from <= to;
}

float DistanceToPath(Vec2 point, Vec2 start, Vec2 path) {
    const float lengthSquared = Dot(path, path);
    const float along = lengthSquared > 0 ? Clamp01(Dot(point - start, path) / lengthSquared) : 0;
    return Distance(point, start + path * along);
}

float DistanceToBox(Vec2 point, Vec2 halfSize) {
    return Vec2{std::max(std::abs(point.x) - halfSize.x, 0.f), std::max(std::abs(point.y) - halfSize.y, 0.f)}.Length();
}

// A path that misses a box comes closest to it at one of its own ends, or at one of the box's corners.
bool CircleTouched(const Shape& circle, const Shape& other, Vec2 stride) {
    const auto alongOther = [&](Vec2 vector) { return Vec2{Dot(other.axis, vector), Cross(other.axis, vector)}; };
    const Vec2 end = alongOther(circle.centre - other.centre);
    const Vec2 path = alongOther(stride);
    const Vec2 half = other.halfSize;

    float nearest = std::min(DistanceToBox(end, half), DistanceToBox(end - path, half));
    for (const Vec2 corner : {half, -half, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}}) {
        nearest = std::min(nearest, DistanceToPath(corner, end - path, path));
    }
    return nearest <= circle.radius + other.radius || BoxesTouched({.centre = end}, {.halfSize = half}, path);
}

}  // namespace

bool Touched(const Shape& a, const Shape& b, Vec2 stride) {
    if (a.radius > 0) return CircleTouched(a, b, stride);
    if (b.radius > 0) return CircleTouched(b, a, -stride);
    return BoxesTouched(a, b, stride);
}

}  // namespace engine
