#pragma once

#include <unordered_map>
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
        /// As he saw it move since his glance before, or none for what he sees for the first time.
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

    /// From this glance until his touch lands: how far ahead he reckons where everything will be.
    float reaction = 0;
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

/// A player's eyes: he sees where things are, and how they move by where they were at his glance before.
class Eyes {
public:
    explicit Eyes(float reaction) : reaction_(reaction) {}

    Sight Look();
    /// A tap has just leapt the hero somewhere: how he moved before tells nothing of how he moves now.
    void SawTheHeroLeap();

private:
    /// Where each thing seen at the last glance was, by what it is.
    std::unordered_map<const void*, Vec2> seen_;
    double lastGlance_ = -1;
    float reaction_;
};

/// The hero's pose still shows a blow: he is in a strike, a swipe, a throw or a special, and not yet on his way back
/// to his stance. A tap meanwhile would be lost.
bool HeroInABlow();

}  // namespace drive
