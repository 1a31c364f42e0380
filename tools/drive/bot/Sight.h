#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "game/core/WeaponFamily.h"

namespace drive {

using engine::Rect;
using engine::Vec2;

/// What a player would take in at one glance at the screen. Nothing outside the view is in it.
struct Sight {
    struct Mover {
        Vec2 position;
        Vec2 velocity;

        Vec2 After(float seconds) const { return position + velocity * seconds; }
    };

    struct Foe : Mover {
        int slot = 0;
        /// One of the helmeted ones, whom a hit does not interrupt.
        bool strong = false;
    };

    /// A red warning or an enemy's shot.
    struct Danger {
        Rect area;
        Vec2 velocity;
    };

    Rect view;
    /// His chest.
    Mover hero;
    Vec2 reach;
    game::WeaponFamily family{};
    /// How full the HUD's charge gauge is drawn, from 0 to 1.
    float charge = 0;
    /// The gauge is full, or the weapon in his hand glows yellow.
    bool charged = false;
    /// The bow's stun trap lies on the field: he can lay only one at a time.
    bool trapLaid = false;
    std::vector<Foe> foes;
    std::vector<Danger> dangers;
    /// Gems, beads, and weapons that are better than his.
    std::vector<Mover> prizes;
};

Sight LookAtTheStage();

}  // namespace drive
