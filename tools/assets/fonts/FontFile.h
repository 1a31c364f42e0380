#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fonts {

/// Glyphs are drawn once, at this many texels to the em, and their images are averaged down from that.
inline constexpr int kMasterEm = 240;

/// A glyph's coverage, in rows from the top.
struct Bitmap {
    /// Its top left corner from the pen, with y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    /// With `radius` more texels of ink all round.
    Bitmap Thickened(int radius) const;
    /// With each square of `factor` texels a side, counted from the pen, as one, and a clear texel all round.
    Bitmap Reduced(int factor) const;
};

/// An installed font. Lengths are in texels of the master size.
class FontFile {
public:
    /// `pattern` is a fontconfig pattern that must match exactly. The glyphs take up `scale` of an em.
    FontFile(const std::string& pattern, float scale);

    bool Has(char32_t character) const;
    int Advance(char32_t character) const;
    /// Both characters must be ASCII.
    int Kerning(char left, char right) const;
    Bitmap Draw(char32_t character) const;

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
};

}  // namespace fonts
