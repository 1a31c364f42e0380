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
constexpr std::u32string_view kPunctuation = U"–—‘’“”•…";  // In the order of their codes.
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
    return character <= 0xFF || kPunctuation.find(character) != kPunctuation.npos;
}

void AddGlyph(Sheet& sheet, const FontFile& font, char32_t character, const Reductions& reductions, int thickening) {
    const Bitmap master = font.Draw(character);
    sheet.AddGlyph(character, font.Advance(character) + thickening,
                   master.coverage.empty() ? master : master.Thickened(thickening), reductions);
}

Sheet BakeLatin(const FontFile& font, const Reductions& letters, const Reductions& digits) {
    Sheet sheet;
    for (char32_t character = ' '; character <= kPunctuation.back(); ++character) {
        if (!IsLatin(character) || !font.Has(character)) continue;
        const bool digit = character >= '0' && character <= '9';
        AddGlyph(sheet, font, character, digit ? digits : character <= kLastAscii ? letters : kRareLatin, 0);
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

void BakeAll(const std::string& texts, const std::string& pictures, const std::string& tables) {
    const auto write = [&](const char* name, Sheet sheet) {
        sheet.Write(fmt::format("{}/{}.png", pictures, name), fmt::format("{}/{}.glyphs", tables, name));
    };
    const FontFile bold("League Spartan:style=Bold", 1);
    write("bold", BakeLatin(bold, kBold, kBold));
    write("extra-bold", BakeLatin({"League Spartan:style=ExtraBold", 1}, kExtraBold, kExtraBoldDigits));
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
