#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

/// Premultiplied RGBA texels, from the top down.
struct Bitmap {
    using Texel = std::array<std::uint8_t, 4>;

    Bitmap(int width, int height, Texel fill = {}) : width(width), height(height), texels(Index(0, height), fill) {}

    static Bitmap ReadPng(const std::string& path);

    Texel& At(int x, int y) { return texels[Index(x, y)]; }
    const Texel& At(int x, int y) const { return texels[Index(x, y)]; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    /// The same picture at half the size, rounded up.
    Bitmap Halved() const;
    /// Copies a picture in, and repeats its edges once all round, so that filtering never reads a neighbour.
    void PasteExtruded(const Bitmap& picture, int left, int top);

    int width;
    int height;
    std::vector<Texel> texels;
};

}  // namespace atlas
