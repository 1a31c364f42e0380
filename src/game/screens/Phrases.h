#pragma once

// Pieces of rich text that several screens share.

#include <string>

#include "game/screens/LanguageData.h"

namespace game {

/// In the colour of progress.
inline std::string Highlighted(const std::string& text) {
    return "<color=#4FE3FF>" + text + "</color>";
}

inline std::string GemsLeftText(int missing) {
    return "<sprite=3>" + std::to_string(missing) + " " + std::string(LanguageData::TXT("LEFT"));
}

}  // namespace game
