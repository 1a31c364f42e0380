// Draws the game's four typefaces at several sizes, so that no glyph has to be drawn while it runs.
//
//     bake-fonts TEXT_FOLDER PICTURE_FOLDER TABLE_FOLDER

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <toml++/toml.h>

#include <cstdio>
#include <map>

#include "Sheet.h"
#include "engine/ui/Utf8.h"

namespace fonts {
namespace {

using Reductions = std::vector<int>;

constexpr char32_t kLastAscii = '~';
constexpr char32_t kLastLatin1 = 0xFF;
constexpr std::u32string_view kPunctuation = U"–—‘’“”•…";  // In the order of their codes.

/// Beyond Latin-1, the letters that a player's name or a folder may hold: Latin Extended-A and B, Greek and Cyrillic.
/// Only the bold weight has them, as names and folders are never headings, and a heading borrows them from it.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kNameLetters[] = {{0x100, 0x24F}, {0x370, 0x3FF}, {0x400, 0x4FF}};
/// The Latin typeface has none of Greek and Cyrillic and not all of the others, which this one gives.
constexpr const char* kWiderTypeface = "DejaVu Sans:style=Bold";
/// Smaller kerning than this, in master texels, cannot be seen.
constexpr int kLeastKerning = 2;

// A glyph is sharp from the size of an image down to about half of it. Only what is ever shown large gets large
// images: digits and capitals, and the characters that translate a heading.
const Reductions kRareLatin{12, 6};
const Reductions kBold{17, 12, 8, 5};
const Reductions kExtraBold{15, 10, 7, 5, 3};
const Reductions kExtraBoldDigits{15, 10, 7, 5, 3, 2, 1};
const Reductions kTranslated{13, 7};
const Reductions kTranslatedHeading{13, 7, 4};

// The Korean and Japanese faces are lighter and larger than the Latin one, and are made to match it.
constexpr float kTranslatedScale = 0.9f;
constexpr int kTranslatedThickening = 3;

bool IsLatin(char32_t character) {
    return character <= kLastLatin1 || kPunctuation.find(character) != kPunctuation.npos;
}

bool IsNameLetter(char32_t character) {
    return std::ranges::any_of(kNameLetters,
                               [&](Range range) { return range.first <= character && character <= range.last; });
}

void AddGlyph(Sheet& sheet, const FontFile& font, char32_t character, const Reductions& reductions, int thickening) {
    const Bitmap master = font.Draw(character);
    sheet.AddGlyph(character, font.Advance(character) + thickening,
                   master.coverage.empty() ? master : master.Thickened(thickening), reductions);
}

/// With `wider`, also the letters of names that the typeface lacks, and the mark of a character that no sheet has.
Sheet BakeLatin(const FontFile& font, const Reductions& letters, const Reductions& digits, const FontFile* wider) {
    Sheet sheet;
    for (char32_t character = ' '; character <= engine::GlyphTable::kNoGlyph; ++character) {
        const bool own = IsLatin(character) || (wider && IsNameLetter(character));
        if (own && font.Has(character)) {
            const bool digit = character >= '0' && character <= '9';
            AddGlyph(sheet, font, character, digit ? digits : character <= kLastAscii ? letters : kRareLatin, 0);
        } else if (wider && (own || character == engine::GlyphTable::kNoGlyph) && wider->Has(character)) {
            AddGlyph(sheet, *wider, character, kRareLatin, 0);
        }
    }
    for (char left = ' '; left <= '~'; ++left) {
        for (char right = ' '; right <= '~'; ++right) {
            const int shift = font.Kerning(left, right);
            if (std::abs(shift) >= kLeastKerning) sheet.AddKerning(left, right, shift);
        }
    }
    return sheet;
}

/// Holds every character of a translation that the Latin typeface has not.
Sheet BakeTranslation(const FontFile& font, const std::string& file, const FontFile& latin) {
    std::map<char32_t, bool> inHeading;
    for (const auto& [key, value] : toml::parse_file(file)) {
        const bool heading = std::ranges::none_of(key.str(), [](char each) { return each >= 'a' && each <= 'z'; });
        for (std::string_view text = value.value_or(std::string_view{}); !text.empty();) {
            const char32_t character = engine::TakeCharacter(text);
            if (character == '\n' || (IsLatin(character) && latin.Has(character))) continue;
            if (!font.Has(character)) {
                throw std::runtime_error(fmt::format("{}: \"{}\": the font has no glyph for U+{:04X}", file, key.str(),
                                                     static_cast<std::uint32_t>(character)));
            }
            inHeading[character] |= heading;
        }
    }

    Sheet sheet;
    for (const auto& [character, heading] : inHeading) {
        AddGlyph(sheet, font, character, heading ? kTranslatedHeading : kTranslated, kTranslatedThickening);
    }
    return sheet;
}

/// The scale at which a second typeface's capitals stand as tall as the first's, so that a name mixing them is even.
float CapitalsAsTall(const FontFile& font, const FontFile& other) {
    return static_cast<float>(font.Draw('H').height) / static_cast<float>(other.Draw('H').height);
}

void BakeAll(const std::string& texts, const std::string& pictures, const std::string& tables) {
    const auto write = [&](const char* name, Sheet sheet) {
        sheet.Write(fmt::format("{}/{}.png", pictures, name), fmt::format("{}/{}.glyphs", tables, name));
    };
    const FontFile bold("League Spartan:style=Bold", 1);
    const FontFile wider(kWiderTypeface, CapitalsAsTall(bold, FontFile(kWiderTypeface, 1)));
    write("bold", BakeLatin(bold, kBold, kBold, &wider));
    write("extra-bold", BakeLatin({"League Spartan:style=ExtraBold", 1}, kExtraBold, kExtraBoldDigits, nullptr));
    write("korean", BakeTranslation({"WenQuanYi Micro Hei", kTranslatedScale}, texts + "/korean.toml", bold));
    write("japanese", BakeTranslation({"MotoyaLCedar", kTranslatedScale}, texts + "/japanese.toml", bold));
}

}  // namespace
}  // namespace fonts

int main(int count, char** arguments) {
    try {
        if (count != 4) throw std::runtime_error("usage: bake-fonts TEXT_FOLDER PICTURE_FOLDER TABLE_FOLDER");
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        fonts::BakeAll(arguments[1], arguments[2], arguments[3]);
        TTF_Quit();
        FcFini();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-fonts: {}\n", error.what());
        return 1;
    }
}
