#pragma once

#include <string_view>

#include "game/Game.h"

namespace game {

/// The record of one enemy slot. Every search and every test of distance reads these, never the enemies themselves.
struct Enemy {
    std::string_view objName;
    /// About the chest: the body's position plus 2 up.
    Vec2 pos;
    float hp = 0;
    float hitSize = 0;

    /// A dead enemy and an empty slot read alike.
    bool IsAlive() const { return hp > 0; }
};

}  // namespace game
