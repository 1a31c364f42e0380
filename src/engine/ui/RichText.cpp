#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;)>·・、。，．！？」』）ー～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"(<「『（";

/// Kana and kanji, which are written without spaces. Korean has spaces, and breaks at them.
bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x4E00 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

/// The number in a tag that is made of exactly `prefix`, a number and `suffix`.
std::optional<std::uint32_t> NumberIn(std::string_view tag, std::string_view prefix, std::string_view suffix,
                                      int base) {
    if (!tag.starts_with(prefix)) return {};
    const char* end = tag.data() + tag.size();
    std::uint32_t number = 0;
    const auto [rest, error] = std::from_chars(tag.data() + prefix.size(), end, number, base);
    if (error != std::errc{} || std::string_view(rest, end) != suffix) return {};
    return number;
}

/// Returns whether the tag is a known one. `look` is what the characters that follow will be like.
bool ApplyTag(std::string_view tag, RichCharacter& look, std::vector<RichCharacter>& characters) {
    if (const auto rgb = NumberIn(tag, "<color=#", ">", 16)) {
        look.color = Color::Hex(*rgb);
    } else if (tag == "</color>") {
        look.color.reset();
    } else if (const auto percent = NumberIn(tag, "<size=", "%>", 10)) {
        look.scale = static_cast<float>(*percent) / 100;
    } else if (tag == "</size>") {
        look.scale = 1;
    } else if (const auto number = NumberIn(tag, "<sprite=", ">", 10)) {
        characters.push_back({.picture = Picture("ui/inline/" + std::to_string(*number)), .scale = look.scale});
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters, bool readsTags) {
    characters.clear();
    RichCharacter look;
    while (!text.empty()) {
        if (readsTags && text.front() == '<') {
            const std::string_view tag = text.substr(0, text.find('>') + 1);
            if (ApplyTag(tag, look, characters)) {
                text.remove_prefix(tag.size());
                continue;
            }
        }
        look.code = TakeCharacter(text);
        characters.push_back(look);
    }
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    return IsJapanese(before) || IsJapanese(after);
}

}  // namespace engine
