/*
 * Reads the shown area from the background's floorColorSwitch and finds an area's stones by the
 * same number, so reordering the enumerators changes both.
 */
#pragma once

#include "game/core/data/Sprites.h"
#include "game/scenery/Background.h"

namespace game {

/// The areas by their 0-based index.
enum class Area { Plateau, Frozen, Ruins, BlueStone, Oath, DragonTomb, Highland, PowerCircle, Laboratory, MechDump };

inline Area ShownArea() {
    return static_cast<Area>(Background::instance->floorColorSwitch);
}

inline const Sprites::Stones& StonesOf(Area area) {
    return Sprites::instance->stonesOfArea.at(static_cast<std::size_t>(area));
}

}  // namespace game
