#pragma once

#include "game/Game.h"

namespace game::YieldInstructionCache {

/// A wait in scaled time. The game's waits are whole hundredths of a second.
inline Wait WaitForSeconds(float seconds) {
    return Seconds(std::nearbyint(seconds * 100) * 0.01f);
}

}  // namespace game::YieldInstructionCache

namespace game {

using YieldInstructionCache::WaitForSeconds;

}  // namespace game
