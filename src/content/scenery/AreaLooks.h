#pragma once

#include "content/Building.h"
#include "game/scenery/dressing/AreaDressing.h"

namespace content {

/// Reads the colours and finds the pictures that tuning/scenery.toml names.
void ReadAreaLooks(AreaDressing& dressing, std::span<Color, kAreaCount> floorColours);

/// The lists of skies, planets, ships, stones and rubble.
void FillSceneryLists(Sprites& sprites);

}  // namespace content
