/*
 * Holds a colour as four floats and does its arithmetic channel by channel, alpha included, so
 * that `Lerp` can blend colours and a tint can multiply them. Nothing is clamped, so sums and
 * differences may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Channels run from 0 to 1 and are not multiplied by alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    // Takes 0xRRGGBB: 0xFF6A1A gives 255, 106 and 26. Bits above the lowest 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its colour channels stay at 1, so a `Lerp` from here to white changes only alpha.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace engine
