#pragma once

#include <array>
#include <span>

#include "engine/draw/Sprite.h"
#include "game/Game.h"
#include "game/core/data/Counts.h"

namespace game {

/// The pictures that the game swaps while it runs. The main scene fills the lists.
class Sprites : public Component, public Singleton<Sprites> {
public:
    using List = std::span<const Sprite* const>;

    /// A few pictures that each have a name: `etcSpriteList[Etc::Lock]`.
    template <class Name, Name last>
    struct Set {
        std::array<const Sprite*, static_cast<std::size_t>(last) + 1> pictures{};

        const Sprite* operator[](Name name) const { return pictures[static_cast<std::size_t>(name)]; }
    };

    enum class Single { Grenade };
    enum class Etc { Play, Lock, BoxWarning, CircleWarning, IdleTrap, ArmedTrap, Cloak };
    enum class Switch { On, Off };
    enum class Planet { Normal, HiddenStage };
    enum class Spear { Flying, Stuck };
    enum class Gadget { Idle, Firing };

    // Equipment, by id
    List weaponSpriteList;
    List helmSpriteList;
    List bracersSpriteList;
    List bootsSpriteList;

    // What enemies carry
    /// Shields.
    List armorSpriteList;
    /// By weapon family, from the sword on.
    List enemyHelmSpriteList;
    Set<Single, Single::Grenade> singleSpriteList;
    Set<Spear, Spear::Stuck> weaponThrowingSpearList;
    /// The frames of its flicker.
    List plasmaPulseRifleList;

    // Pickups and gadgets
    List gemSpriteList;
    /// Shield, missiles, grenades, turret.
    List beadItemList;
    Set<Gadget, Gadget::Firing> blasterList;
    Set<Gadget, Gadget::Firing> flyingLightningBallRobotList;
    Set<Gadget, Gadget::Firing> shootingMachine01;

    // Interface
    /// By quest kind.
    List questSpriteList;
    Set<Switch, Switch::Off> switchONOFFList;
    Set<Etc, Etc::Cloak> etcSpriteList;

    // Scenery
    List backgroundList;
    List groundCrackSpriteList;
    List spaceShipSpriteList;
    Set<Planet, Planet::HiddenStage> planetList;

    /// What stands about in an area, and the fragments that it breaks into.
    struct Stones {
        List whole;
        /// Those that may stand before the fighters, each as large as its piece in `whole` but sunk below their
        /// feet and in the shade of the ground, since only what is in front may be as dark as they are.
        List front;
        List rubble;
    };
    /// By 0-based area index. The first area has none.
    std::array<Stones, kAreaCount> stonesOfArea;
};

}  // namespace game
