#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

namespace engine {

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
