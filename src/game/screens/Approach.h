#pragma once

#include "game/Game.h"

namespace game {

/// This frame's part of a motion that covers `share` of the remaining way in every 0.02 s of real time. It keeps that
/// pace, and looks even, at any frame rate.
inline float Approach(float from, float to, float share) {
    return Lerp(to, from, std::pow(1 - share, Time::UnscaledDeltaTime() / Time::kUnscaledStep));
}

/// How every bar and border of the menus moves to its new level.
inline float ApproachFill(float from, float to) {
    // The last sliver would take seconds, and show as a nick in a full border.
    return std::abs(to - from) < 0.01f ? to : Approach(from, to, 0.1f);
}

}  // namespace game
