#pragma once

#include "game/Game.h"

// Read qualified, as Palette::Gold, the colours are named as the enumerators they stand for.
// NOLINTBEGIN(readability-identifier-naming)

/// The colours that mean something wherever they appear.
namespace game::Palette {

inline constexpr Color Ink = Color::Hex(0x0D0E1F);
inline constexpr Color Navy = Color::Hex(0x161A3A);
inline constexpr Color Slate = Color::Hex(0x8A90BE);
inline constexpr Color Ivory = Color::Hex(0xFFF8E6);
/// The hero, rewards, and what to press.
inline constexpr Color Gold = Color::Hex(0xFFC53D);
/// Danger.
inline constexpr Color Red = Color::Hex(0xF5283C);
/// Lightning and progress.
inline constexpr Color Cyan = Color::Hex(0x4FE3FF);

}  // namespace game::Palette
// NOLINTEND(readability-identifier-naming)
