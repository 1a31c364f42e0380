#pragma once

#include "engine/ui/Font.h"

namespace engine {

struct TextStyle {
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// The size of an em, in canvas units.
    float size = 32;
    Font font = Font::Latin;
    FontWeight weight = FontWeight::Bold;
    bool leans = false;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Extra room between characters, in canvas units.
    float characterSpacing = 0;
    /// From one line to the next, in ems.
    float lineSpacing = 1.12f;
    bool wraps = true;
    /// Text that is too large for its box shrinks, but no further than this.
    float smallestSize = 18;
    /// Off for a text that comes from outside the game, such as a player's name: its brackets are shown as they
    /// stand, and none of them can ask for a picture that is not there.
    bool readsTags = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
