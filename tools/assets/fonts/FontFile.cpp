/*
 * Finds an installed font through fontconfig, opens it with SDL_ttf at the master size, and takes
 * metrics and glyph images from it. A drawn glyph is cropped to its ink and placed relative to the
 * pen, so that thickening and reducing it can move its edges without losing that place. Reducing
 * works on a grid that starts at the pen, which keeps all glyphs of one factor aligned with each
 * other.
 */
#include "FontFile.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fonts {
namespace {

// The deleter is a plain function, so one alias serves both fontconfig's and SDL's objects. It is
// not called for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Fonts are listed rather than matched, because a match falls back on any font at all.
TTF_Font* Open(const std::string& pattern, int size) {
    const Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    const Owned<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> found(FcFontList(nullptr, wanted.get(), fields.get()), FcFontSetDestroy);
    if (!found || found->nfont == 0) throw std::runtime_error("the font \"" + pattern + "\" is not installed");

    // The name still belongs to `found`, so the font has to be opened before that goes. The index
    // picks a face in a file that holds several.
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    TTF_Font* font = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), size, index);
    if (!font) throw std::runtime_error("the font \"" + pattern + "\" cannot be opened: " + TTF_GetError());
    return font;
}

// Division in C++ rounds towards zero, which would put texels on both sides of the pen into one
// square. Here -5 by 4 gives -2, not -1. The divisor must be positive.
int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Smears the ink over `right` more columns and `down` more rows.
Bitmap Smeared(const Bitmap& from, int right, int down) {
    // Half of the growth goes to the left or the top, so with an even amount the ink stays
    // centred.
    Bitmap to{from.left - right / 2, from.top + down / 2, from.width + right, from.height + down};
    to.coverage.resize(to.width * to.height);
    for (int y = 0; y < from.height; ++y) {
        for (int dy = 0; dy <= down; ++dy) {
            for (int dx = 0; dx <= right; ++dx) {
                const auto row = from.coverage.begin() + y * from.width;
                const auto target = to.coverage.begin() + (y + dy) * to.width + dx;
                std::transform(row, row + from.width, target, target, [](auto a, auto b) { return std::max(a, b); });
            }
        }
    }
    return to;
}

}  // namespace

Bitmap Bitmap::Thickened(int radius) const {
    // Doing columns and rows apart gives the same square smear as doing both at once, with far
    // fewer steps: for a radius of 3, 7 + 7 copies of the ink instead of 49.
    return Smeared(Smeared(*this, 2 * radius, 0), 0, 2 * radius);
}

Bitmap Bitmap::Reduced(int factor) const {
    // For a left of 3, a width of 6 and a factor of 4, the ink covers squares 0 to 2. With a clear
    // one on each side, `left` becomes -1 and `width` 5. `top` is the upper edge of the first row,
    // so that row's own place is `top - 1`.
    Bitmap small{FloorDivide(left, factor) - 1, FloorDivide(top - 1, factor) + 2};
    small.width = FloorDivide(left + width - 1, factor) + 2 - small.left;
    small.height = small.top - FloorDivide(top - height, factor) + 1;

    std::vector<int> sums(small.width * small.height);
    for (int y = 0; y < height; ++y) {
        // The clear margin keeps this offset and the one for columns above zero, so plain division
        // will do.
        const int row = (small.top * factor - top + y) / factor;
        for (int x = 0; x < width; ++x) {
            sums[row * small.width + (left - small.left * factor + x) / factor] += coverage[y * width + x];
        }
    }
    // Squares that the glyph covers in part are still divided by their full area, which leaves
    // soft edges.
    for (const int sum : sums) small.coverage.push_back(static_cast<std::uint8_t>(sum / (factor * factor)));
    return small;
}

FontFile::FontFile(const std::string& pattern, float scale)
    : font_(Open(pattern, static_cast<int>(std::lround(kMasterEm * scale))), TTF_CloseFont) {
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

bool FontFile::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(font_.get(), character) != 0;
}

int FontFile::Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

// The library shows a modern font's kerning only in the width of a text. The bars keep overhangs out of that.
int FontFile::Kerning(char left, char right) const {
    const auto width = [&](bool kerned) {
        const char text[] = {'|', left, right, '|', '\0'};
        int measured = 0;
        // This changes the font itself, so each measurement sets it anew and the order of the two
        // does not matter. A pair that moves closer gives a negative result.
        TTF_SetFontKerning(font_.get(), kerned);
        TTF_SizeUTF8(font_.get(), text, &measured, nullptr);
        return measured;
    };
    return width(true) - width(false);
}

Bitmap FontFile::Draw(char32_t character) const {
    const Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}),
                                     SDL_FreeSurface);
    if (!surface) return {};
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface->format->Ashift);
    };

    SDL_Point first{surface->w, surface->h};
    SDL_Point last{-1, -1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    // A character without ink, such as a space, gives an empty bitmap.
    if (last.x < 0) return {};

    Bitmap bitmap{.width = last.x - first.x + 1, .height = last.y - first.y + 1};
    // The surface can have clear room around the glyph, while these metrics are those of the ink.
    // They fit the bitmap because it was cropped.
    TTF_GlyphMetrics32(font_.get(), character, &bitmap.left, nullptr, nullptr, &bitmap.top, nullptr);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) bitmap.coverage.push_back(alphaAt(x, y));
    }
    return bitmap;
}

}  // namespace fonts
