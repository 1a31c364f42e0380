#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

namespace engine {

/// Whether the byte begins a character of a UTF-8 text, rather than going on with one: what counts the letters.
constexpr bool BeginsACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Whether the byte is a control character, which no text shows and a terminal may act on.
constexpr bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

/// Takes the first character off a UTF-8 text that is not empty.
inline char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int ones = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
    char32_t character = lead & 0x7F >> ones;
    for (const char next : text.substr(1, length - 1)) character = character << 6 | (next & 0x3F);
    text.remove_prefix(length);
    return character;
}

}  // namespace engine
