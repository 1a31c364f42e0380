#pragma once

#include "engine/ui/Typeface.h"

namespace engine {

/// Every font takes its Latin letters and its digits from the game's own typeface. They differ in where they look
/// first for the other characters, so a label shows any text of the game in any of them.
enum class Font { Latin, Korean, Japanese };

enum class FontWeight { Bold, ExtraBold };

struct FoundGlyph {
    const Typeface* face = nullptr;
    const Typeface::Glyph* glyph = nullptr;
};

/// Reads the typefaces now, so that a broken one stops the start rather than the first text that needs it.
void LoadFonts();

/// The picture that holds the letters of the font's own typeface: none for the Latin font, whose are always in memory.
const Sprite* LettersOf(Font font);

/// Empty when no typeface has the character.
FoundGlyph FindGlyph(char32_t character, Font font, FontWeight weight);

}  // namespace engine
