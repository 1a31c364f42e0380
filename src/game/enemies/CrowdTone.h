#pragma once

#include "game/Game.h"

namespace game {

/// Enemies of one kind who stand together would merge into one silhouette. Each wears his kind's colour in the tone
/// of the place he was given among the living enemies: places are handed out in turn, so the one who comes next to
/// another never shares his tone. It is only seen, and draws no dice.
Color CrowdTone(Color kind, int place);

}  // namespace game
