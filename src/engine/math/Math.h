#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Works for numbers, points and colours. `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// From `from` toward `to` along an S curve, with `t` clamped to 0..1.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.f);
}

}  // namespace engine
