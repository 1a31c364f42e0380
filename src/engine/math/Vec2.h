#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A point or a direction, with y up. Angles are degrees counter-clockwise from +x throughout the engine.
struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    float Angle() const { return std::atan2(y, x) * kRadToDeg; }

    /// The unit vector of this direction, or zero when there is none.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    /// This vector turned a quarter counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }

    Vec2 Rotated(float degrees) const {
        const Vec2 axis = FromAngle(degrees);
        return *this * axis.x + Perpendicular() * axis.y;
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` lies counter-clockwise of `a`.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}

}  // namespace engine
