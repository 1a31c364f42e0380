/*
 * Finds the glyph for a character by asking four typefaces in turn, in an order that the weight
 * and the font decide.
 */
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr const char* kBold = "bold";
constexpr const char* kExtraBold = "extra-bold";
constexpr const char* kKorean = "korean";
constexpr const char* kJapanese = "japanese";

}  // namespace

void LoadFonts() {
    for (const char* name : {kBold, kExtraBold, kKorean, kJapanese}) Typeface::Named(name);
}

const Sprite* LettersOf(Font font) {
    if (font == Font::Latin) return nullptr;
    return Typeface::Named(font == Font::Korean ? kKorean : kJapanese).Sheet();
}

FoundGlyph FindGlyph(char32_t character, Font font, FontWeight weight) {
    const bool bold = weight == FontWeight::Bold;
    // Latin text asks the Korean face before the Japanese one, as Korean text does. Bold Japanese
    // text tries bold, extra-bold, japanese and korean, and a character found in several faces
    // takes its shape from the first.
    const bool japanese = font == Font::Japanese;
    // The other weight holds what this one lacks: the bold one the letters of names beyond Latin-1.
    for (const char* name : {bold ? kBold : kExtraBold, bold ? kExtraBold : kBold, japanese ? kJapanese : kKorean,
                             japanese ? kKorean : kJapanese}) {
        const Typeface& face = Typeface::Named(name);
        if (const Typeface::Glyph* glyph = face.Find(character)) return {&face, glyph};
    }
    return {};
}

}  // namespace engine
