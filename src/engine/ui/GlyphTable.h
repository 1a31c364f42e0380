#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

/// What the build writes beside a typeface's sheet of glyphs. The file holds `Counts` and then the three lists, as
/// they lie in memory. Lengths are in ems, from the pen's place on the baseline.
struct GlyphTable {
    /// Drawn in place of a character that no typeface has, so that the player sees that one stands there.
    static constexpr char32_t kNoGlyph = 0xFFFD;

    struct Counts {
        std::uint32_t glyphs;
        std::uint32_t images;
        std::uint32_t kernings;
    };

    struct Glyph {
        char32_t character;
        float advance;
        /// Its images, from the smallest to the largest. A space has none.
        std::uint32_t firstImage;
        std::uint32_t imageCount;
    };

    struct Image {
        float texelsPerEm;
        Rect box;
        /// Across the sheet, from its bottom left corner.
        Rect uv;
    };

    struct Kerning {
        char32_t left;
        char32_t right;
        float shift;
    };

    /// In the order of their characters.
    std::vector<Glyph> glyphs;
    std::vector<Image> images;
    /// In the order of their characters.
    std::vector<Kerning> kernings;
};

}  // namespace engine
