#pragma once

#include <span>

#include "FontFile.h"
#include "engine/ui/GlyphTable.h"

namespace fonts {

/// Gathers the glyphs of one typeface, and writes them as a picture and its table.
class Sheet {
public:
    /// In the order of the characters. Each reduction divides the master size; they run from the largest down.
    void AddGlyph(char32_t character, int advance, const Bitmap& master, std::span<const int> reductions);
    /// In the order of the characters.
    void AddKerning(char left, char right, int shift);

    void Write(const std::string& pictureFile, const std::string& tableFile);

private:
    /// Returns where each image goes, and sets the sheet's size.
    std::vector<SDL_Point> Pack();
    void WriteTable(const std::string& file) const;

    engine::GlyphTable table_;
    std::vector<Bitmap> bitmaps_;
    SDL_Point size_{};
};

}  // namespace fonts
