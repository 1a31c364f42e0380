#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

/// One character of a text, or one inline picture, with what the tags around it say.
struct RichCharacter {
    char32_t code = 0;
    const Sprite* picture = nullptr;
    std::optional<Color> color;
    float scale = 1;
};

/// Replaces `characters` with those of a label's text. Without `readsTags`, every character is shown as it stands.
void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters, bool readsTags);

/// Whether a line may end between two characters.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
