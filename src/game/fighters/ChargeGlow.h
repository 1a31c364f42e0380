#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/time/Routine.h"
#include "game/Game.h"

namespace game {

/// How a fully charged weapon blinks: this long yellow, then this long white, over and over.
struct Blink {
    float yellowSeconds;
    float whiteSeconds;
};

/// A charged weapon's glow: it blinks while `lasts` holds, then flashes white, darkens to black and shows its own
/// colours again, as `own` holds them then. Both belong to the weapon that runs the routine, so they outlive it.
Routine ChargeGlow(Color& color, const Color& own, Blink blink, std::function<bool()> lasts);

}  // namespace game
