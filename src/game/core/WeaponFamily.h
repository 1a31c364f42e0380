#pragma once

namespace game {

/// What a blow was struck with. The last two are never held: they only mark attacks.
enum class WeaponFamily { BareHands, Sword, Axe, Spear, Hammer, Bow, Staff, Bomb = 1000, Gadget = 2000 };

}  // namespace game
