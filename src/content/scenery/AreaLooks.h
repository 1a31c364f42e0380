#pragma once

#include "content/Building.h"
#include "game/scenery/dressing/AreaDressing.h"

namespace content {

/// Reads the colours and finds the pictures that tuning/scenery.toml names.
void ReadAreaLooks(AreaDressing& dressing, std::span<Color, kAreaCount> floorColours);

/// The picture of an area's sky, by its 0-based index, which stands for its page.
const Sprite* SkyOfArea(int index);

/// The lists of skies, planets, ships, stones and rubble.
void FillSceneryLists(Sprites& sprites);

}  // namespace content
