#include "engine/ui/Font.h"

namespace engine {

FoundGlyph FindGlyph(char32_t character, Font font, FontWeight weight) {
    const bool japanese = font == Font::Japanese;
    for (const char* name : {weight == FontWeight::Bold ? "bold" : "extra-bold", japanese ? "japanese" : "korean",
                             japanese ? "korean" : "japanese"}) {
        const Typeface& face = Typeface::Named(name);
        if (const Typeface::Glyph* glyph = face.Find(character)) return {&face, glyph};
    }
    return {};
}

}  // namespace engine
